/*
 * Names the box rainbow before the shared setup and, once it is won, queues a PrizeBox_Rainbow in
 * GameMgr's listPrizeRainbow.
 */
#include "blocks/PrizeBlockRainbowCtrl.h"

#include "play/GameMgr.h"
#include "play/PrizeBox_Rainbow.h"

void PrizeBlockRainbowCtrl::DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) {
    BoxName = strBoxRainbow;
    PrizeBlockBaseCtrl::DoinitPop(parent, kind, cell);
}

void PrizeBlockRainbowCtrl::AddListPrize() {
    eng::GameObject* obj = NewPrizeObject("PrizeRainbow");
    GameMgr::Instance()->listPrizeRainbow.push_back(obj->AddComponent<PrizeBox_Rainbow>());
}
