/*
 * Hides the gold object when its animation sends the FinishAni event.
 */
#include "screens/Gold_RewardCtrl.h"

#include "engine/core/GameObject.h"

void Gold_RewardCtrl::FinishAni() {
    gameObject()->SetActive(false);
}

// Returns false for other event names, to report them as not handled.
bool Gold_RewardCtrl::OnAnimationEvent(const std::string& name) {
    if (name != "FinishAni") return false;
    FinishAni();
    return true;
}
