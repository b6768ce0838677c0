/*
 * Breaking this box creates a PowerBlockSkill object and appends it to the static ListPower, which
 * all power boxes share. The burst effect is placed before EndHpZeorAction finishes the break.
 */
#include "blocks/PowerBlockBaseCtrl.h"

#include "blocks/PowerBlockSkill.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "play/GameMgr.h"

// Destroys the skill objects as well as emptying the list; entries that are already null are
// skipped.
void PowerBlockBaseCtrl::ClearListPower() {
    for (auto& obj : ListPower)
        if (obj) eng::Destroy(obj.get());
    ListPower.clear();
}

void PowerBlockBaseCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_power";
}

// A reused box must not keep the turn or scale of its last use.
void PowerBlockBaseCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    transform()->set_localRotationZ(0);
    transform()->set_localScale({1, 1, 1});
}

void PowerBlockBaseCtrl::AddBlockSkill() {
    eng::GameObject* turnOne = eng::GameObject::Find(PlayNames::kTurnOne);
    eng::GameObject* obj = eng::GameObject::Create("PowerBlockSkillObject", turnOne);
    obj->AddComponent<PowerBlockSkill>();
    ListPower.push_back(obj);
}

void PowerBlockBaseCtrl::StartHpZeorAction() {
    MarkBreak();
    AddBlockSkill();
    AniMgr* ani = GameMgr::Instance()->AniMgr();
    if (ani && !ani->objPowerExplosion.empty())
        ComMethod::CreatePrefab(ani->objPowerExplosion.path, transform()->position());
    EndHpZeorAction();
}

// Hit points go to 0 first, so the hit that follows needs no damage of its own.
void PowerBlockBaseCtrl::GetBlock_Marshmellow() {
    set_BlockHp(0);
    HitBomb(0);
}
