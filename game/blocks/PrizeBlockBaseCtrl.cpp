/*
 * Shared course of the prize boxes, which win their reward either by breaking or by reaching the
 * end line. Both ways call AddListPrize, where the grade's class queues its own reward object.
 */
#include "blocks/PrizeBlockBaseCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ExplosionTextCtrl.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "play/GameMgr.h"

void PrizeBlockBaseCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_prize";
    if (AniMgr* ani = GameMgr::Instance()->AniMgr()) objBlockHitParticle = ani->objBlockPrizeParticle;
}

eng::GameObject* PrizeBlockBaseCtrl::NewPrizeObject(const char* name) {
    return eng::GameObject::Create(name, eng::GameObject::Find(PlayNames::kPrizeReward));
}

// The break mark guards the reward: a box that has already broken wins nothing more here.
void PrizeBlockBaseCtrl::DoEndLine() {
    if (isBreak()) return;
    MarkBreak();
    AddListPrize();
    BlockBaseCtrl::DoEndLine();
}

void PrizeBlockBaseCtrl::StartHpZeorAction() {
    MarkBreak();
    CreateBlockHitParticle();
    // Any BoxName other than gold or rainbow gets the silver text, so a grade must set its name in
    // DoinitPop.
    const char* key = BoxName == strBoxGold      ? "Ingame_TextEffect_Goldbox"
                      : BoxName == strBoxRainbow ? "Ingame_TextEffect_GetRainbowbox"
                                                 : "Ingame_TextEffect_Silverbox";
    ExplosionTextCtrl::Spawn(gameObject(), key);
    EndHpZeorAction();
}

void PrizeBlockBaseCtrl::EndHpZeorAction() {
    AddListPrize();
    PulsBlockPoint();
    DeleteSkillTurn();
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    // A chameleon attached to the box is handed back as well, before the box itself.
    if (chamelCtrl() && board) board->PushObjectOne(chamelCtrl()->gameObject());
    if (board) board->PushObjectOne(gameObject());
}

void PrizeBlockBaseCtrl::GetBlock_Marshmellow() {
    set_BlockHp(0);
    HitBomb(0);
}
