/*
 * Counts the item blocks as they arrive and, once the count reaches the skill's total, ends the
 * skill and hands the turn on.
 */
#include "characters/GameModeMarshmellow.h"

#include "blocks/BlockBaseCtrl.h"
#include "characters/MarshmallowSkill.h"
#include "engine/core/Debug.h"

void GameModeMarshmellow::FinishMarshmallow(eng::GameObject* block) {
    ++nFinishCount;
    if (auto* b = block ? block->GetComponent<BlockBaseCtrl>() : nullptr) b->GetBlock_Marshmellow();
    // Without a skill the total is 0, so the first arrival already ends the turn.
    const int32_t all = mySkill ? mySkill->nMarshBlockCount : 0;
    eng::Debug::Log("nFinishCount " + std::to_string(nFinishCount) +
                    " mySkill.nMarshBlockCount = " + std::to_string(all));
    if (nFinishCount < all) return;
    if (mySkill) mySkill->SkillEnd();
    GameAgain();
}

void GameModeMarshmellow::GameAgain() {
    eng::Debug::Log("GameModeMarshmellow ");
    HandBackNextTurn();
}
