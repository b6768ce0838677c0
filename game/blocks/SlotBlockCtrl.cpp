/*
 * Advances one reel on a ball hit or blast and refreshes its label. Reels without a machine, or
 * whose machine has broken, ignore both.
 */
#include "blocks/SlotBlockCtrl.h"

#include "blocks/SlotBlockMgr.h"
#include "engine/anim/SkeletonAnimation.h"

void SlotBlockCtrl::SetText() {
    SetLabel(objSlotNum, nNumber == 0 ? "?" : std::to_string(nNumber));
}

void SlotBlockCtrl::CheckCount() {
    if (slotmgr) slotmgr->CheckCount();
}

void SlotBlockCtrl::HP_Check(eng::GameObject* ball) {
    if (!isBall(ball) || !slotmgr || slotmgr->isBreak()) return;
    nNumber = nNumber + 1 == 9 ? 1 : nNumber + 1;
    SetText();
    PlayHitAnimation();
    PlaySound();
    CheckCount();
}

void SlotBlockCtrl::PlayHitAnimation() {
    if (!skelAni) return;
    skelAni->state().SetAnimation(0, "on2", false);
    // Queues the idle loop to follow the single hit animation.
    skelAni->state().AddAnimation(0, "wait", true, 0);
}

void SlotBlockCtrl::HitBomb(int damage) {
    if (!slotmgr || slotmgr->isBreak()) return;
    PlayHitAnimation();
    // Sums past 9 wrap round: 8 + 3 = 11 gives 2, while 5 + 13 = 18 leaves 0 and so becomes 9,
    // since 0 means blank.
    int s = nNumber + damage;
    if (s < 10) {
        nNumber = s;
    } else {
        nNumber = s % 9;
        if (nNumber == 0) nNumber = 9;
    }
    SetText();
    PlaySound();
}
