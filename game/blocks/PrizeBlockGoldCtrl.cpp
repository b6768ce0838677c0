/*
 * Names the box gold before the shared setup and, once it is won, queues a PrizeBox_Gold in
 * GameMgr's listPrizeGold.
 */
#include "blocks/PrizeBlockGoldCtrl.h"

#include "play/GameMgr.h"
#include "play/PrizeBox_Gold.h"

void PrizeBlockGoldCtrl::DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) {
    BoxName = strBoxGold;
    PrizeBlockBaseCtrl::DoinitPop(parent, kind, cell);
}

void PrizeBlockGoldCtrl::AddListPrize() {
    eng::GameObject* obj = NewPrizeObject("PrizeGold");
    GameMgr::Instance()->listPrizeGold.push_back(obj->AddComponent<PrizeBox_Gold>());
}
