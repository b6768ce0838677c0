/*
 * Plays the biscuit's hit animation with a timed return to waiting, and readies a pooled biscuit
 * for its cell.
 */
#include "blocks/BiscuitBlockCtrl.h"

#include "blocks/BlockMgr.h"
#include "engine/anim/SkeletonAnimation.h"

void BiscuitBlockCtrl::PlayHitAnimation() {
    if (!skillAni) return;
    skillAni->state().SetAnimation(0, "block_hit", false);
    StartCoroutine(Delay());
}

eng::Routine BiscuitBlockCtrl::Delay() {
    co_await eng::WaitForSeconds{kWaitAfterHitSeconds};
    // Checked again because the animation object may have gone during the wait.
    if (skillAni) skillAni->state().SetAnimation(0, "block_wait", true);
}

void BiscuitBlockCtrl::Place(int cell, int hp) {
    // Its paid-once guard is still set from its last break.
    ClearBreak();
    set_BlockNum(cell);
    set_BlockHp(hp);
    gameObject()->SetActive(true);
    BlockMgr::NoteMade(BlockType());
}
