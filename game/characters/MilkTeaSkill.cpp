/*
 * Makes the balls, switches to GameModeMilkTea and turns the board's block colliders into
 * triggers, in that order. ownTrigger_ remembers how each collider stood, so SetTrigger(false) can
 * put it back. Each SetTrigger(true) needs a later SetTrigger(false), or the blocks stay passable;
 * ClearForRestart makes that call when a game starts over.
 */
#include "characters/MilkTeaSkill.h"

#include <algorithm>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "characters/GameModeMilkTea.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/physics/Collider2D.h"
#include "play/GameMgr.h"

void MilkTeaSkill::Awake() {
    CreateBallSkill::Awake();
    // eTouch makes AfterSkill give touch back as soon as doSkill returns.
    initSkillType(CharAniType::eNone, CharTouchType::eTouch);
}

void MilkTeaSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_milktea);
}

void MilkTeaSkill::doSkill() {
    GameMgr* g = gm();
    ::AniMgr* ani = g->AniMgr();
    CreateBall(ani ? std::optional<std::string>(ani->milkBall) : std::nullopt);
    if (!ListSkillBall.empty())
        if (eng::GameObject* launch = g->ObjFirstDownBall()) {
            launch->transform()->set_localRotationZ(90);
            launch->SetActive(true);
        }
    auto* mode = ComMethod::CreateGameMode<GameModeMilkTea>(GameModeMilkTea::kName);
    // The mode gets its skill before ChangeGameMode, so it is complete when it takes over.
    mode->mySkill = this;
    g->ChangeGameMode(mode);
    // Without a ball the use ends here, before a collider is changed.
    if (ListSkillBall.empty()) {
        EndWithoutBall(mode);
        return;
    }
    SetTrigger(true);
}

bool MilkTeaSkill::isTriggerTrueBlock(const BlockBaseCtrl& block) {
    using BT = PoolMgr::BlockType;
    // The kinds named here keep their own collider setting. A kind added later falls to the
    // default and lets balls through unless it is listed.
    switch (block.BlockType()) {
        case BT::eParentObj:
        case BT::eSlot3Block:
        case BT::eBlackHole:
        case BT::ePlusBlock:
        case BT::eGoldBlock:
            return false;
        default:
            return true;
    }
}

void MilkTeaSkill::SetTrigger(bool a_bool) {
    if (!a_bool) {
        // Every collider goes back to its own setting: ghosts stay triggers, locked pieces stay solid, and a
        // block broken meanwhile returns to its pool as it came.
        for (auto& [collider, own] : ownTrigger_)
            if (collider) collider->set_isTrigger(own);
        // With the list empty, a second SetTrigger(false) changes nothing.
        ownTrigger_.clear();
        return;
    }
    BlockMgr* board = gm()->BlockMgr();
    if (!board) return;
    for (auto& row : board->BlockParent)
        if (row) SetTirggerBlock(row->gameObject(), true);
}

void MilkTeaSkill::SetTirggerBlock(eng::GameObject* a_objParent, bool a_bool) {
    if (!a_objParent) return;
    std::vector<BlockBaseCtrl*> blocks;
    for (BlockBaseCtrl* block : a_objParent->GetComponentsInChildren<BlockBaseCtrl>(false)) {
        // A part (a slot machine's reel) goes with the block it belongs to.
        bool keep = true;
        // Walks from the block up to the row, leaving the row itself out, and stops at the first
        // owner that must stay solid. A reel whose own kind would pass is still dropped once the
        // walk reaches its eSlot3Block owner.
        for (eng::Transform* t = block->transform(); keep && t && t != a_objParent->transform();
             t = t->parent())
            if (auto* owner = t->gameObject()->GetComponent<BlockBaseCtrl>())
                keep = isTriggerTrueBlock(*owner);
        if (keep) blocks.push_back(block);
    }
    // Every setting is taken before any changes: a block and its parts share colliders.
    if (a_bool)
        for (BlockBaseCtrl* block : blocks)
            for (eng::Collider2D* c : block->gameObject()->GetComponentsInChildren<eng::Collider2D>(true)) {
                // A collider already listed keeps its first entry. Reading it again after the
                // switch would store true as its own setting.
                const bool seen = std::any_of(ownTrigger_.begin(), ownTrigger_.end(),
                                              [c](const auto& kept) { return kept.first.get() == c; });
                if (!seen) ownTrigger_.emplace_back(c, c->isTrigger());
            }
    for (BlockBaseCtrl* block : blocks)
        block->SetColliderTrigger(a_bool);
}

void MilkTeaSkill::ClearForRestart() {
    // The colliders go back before the base class clears up its own part of the use.
    SetTrigger(false);
    CreateBallSkill::ClearForRestart();
}
