/*
 * The animation's "FinishAni" event switches the object off; other event names return false.
 */
#include "screens/JellyBean_RewardCtrl.h"

#include "engine/core/GameObject.h"

void JellyBean_RewardCtrl::FinishAni() {
    gameObject()->SetActive(false);
}

bool JellyBean_RewardCtrl::OnAnimationEvent(const std::string& name) {
    if (name != "FinishAni") return false;
    FinishAni();
    return true;
}
