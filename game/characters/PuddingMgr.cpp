/*
 * Shows or hides single spots and locks them all against touch.
 */
#include "characters/PuddingMgr.h"

#include "engine/ui/BoxCollider.h"

void PuddingMgr::Show(int spot, bool on) {
    // A spot outside 0 to 7 is ignored.
    if (spot < 0 || spot >= kSpots) return;
    if (eng::GameObject* g = objPuddingTouchBlock[static_cast<size_t>(spot)].get()) g->SetActive(on);
}

// Only the colliders go off; the spots stay visible.
void PuddingMgr::TouchFalse() {
    for (auto& spot : objPuddingTouchBlock)
        if (spot)
            if (auto* box = spot->GetComponent<eng::BoxCollider>()) box->set_enabled(false);
}
