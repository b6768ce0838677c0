/*
 * Breaking this box charges the skill of each character by nReducePercent, which the size's class
 * sets in initReduce. The same number is passed to the burst effect, which shows it at its end.
 */
#include "blocks/SkillBlockBaseCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/SkillBlockExplosionCtrl.h"
#include "characters/CharMgr.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "play/GameMgr.h"

void SkillBlockBaseCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    initReduce();
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_skill";
}

void SkillBlockBaseCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    transform()->set_localRotationZ(0);
}

void SkillBlockBaseCtrl::StartHpZeorAction() {
    MarkBreak();
    AniMgr* ani = GameMgr::Instance()->AniMgr();
    // Setting the percentage after the effect is created is early enough, because the effect reads
    // it only when its animation completes.
    if (ani && !ani->objSkillExplosion.empty())
        if (eng::GameObject* fx =
                ComMethod::CreatePrefab(ani->objSkillExplosion.path, transform()->position()))
            if (auto* c = fx->GetComponent<SkillBlockExplosionCtrl>()) c->nNumPercent = nReducePercent;
    EndAction();
}

// The block goes back before the charge is given, which works because initBlock here leaves
// nReducePercent alone.
void SkillBlockBaseCtrl::EndAction() {
    if (BlockMgr* board = GameMgr::Instance()->BlockMgr()) board->PushObjectOne(gameObject());
    CalcReduceSkillTurn();
    DeleteSkillTurn();
}

void SkillBlockBaseCtrl::CalcReduceSkillTurn() {
    CharMgr* chars = GameMgr::Instance()->CharMgr();
    if (!chars) return;
    for (Character* c : chars->GetCharacter())
        if (c->skill) c->skill->ReduceTurn(nReducePercent);
}

void SkillBlockBaseCtrl::GetBlock_Marshmellow() {
    set_BlockHp(0);
    HitBomb(0);
}
