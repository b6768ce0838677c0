/*
 * Shows the jackpot's number and gold, then lives until its animation sends the FinishSlot event.
 */
#include "blocks/SlotAniCtrl.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

void SlotAniCtrl::initNumber(int n) {
    // Number 7 takes element 6; a number outside 1 to 9 leaves the pictures as they were.
    if (n < 1 || n > 9) return;
    for (auto& r : sprSlotNum)
        if (r) r->set_sprite(sprSlot[static_cast<size_t>(n - 1)]);
}

void SlotAniCtrl::initCoinNumber(int gold) {
    if (textMesh) textMesh->set_text("+" + std::to_string(gold));
}

void SlotAniCtrl::PlayAni() {
    if (!objParticle.empty()) eng::Resources::Instantiate(objParticle, transform()->position());
    if (slotAni) slotAni->SetTrigger("SlotScore");
}

void SlotAniCtrl::FinishSlot() {
    eng::Destroy(gameObject());
}

// Returns true only for the event it handled.
bool SlotAniCtrl::OnAnimationEvent(const std::string& name) {
    if (name != "FinishSlot") return false;
    FinishSlot();
    return true;
}
