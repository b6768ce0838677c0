/*
 * Names the box silver before the shared setup and, once it is won, queues a PrizeBox_Silver in
 * GameMgr's listPrizeSilver.
 */
#include "blocks/PrizeBlockSilverCtrl.h"

#include "play/GameMgr.h"
#include "play/PrizeBox_Silver.h"

void PrizeBlockSilverCtrl::DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) {
    BoxName = strBoxSilver;
    PrizeBlockBaseCtrl::DoinitPop(parent, kind, cell);
}

void PrizeBlockSilverCtrl::AddListPrize() {
    eng::GameObject* obj = NewPrizeObject("PrizeSilver");
    GameMgr::Instance()->listPrizeSilver.push_back(obj->AddComponent<PrizeBox_Silver>());
}
