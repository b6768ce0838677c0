#pragma once
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CashGoldRolling;

// The store's fly-ins on the scene object "StoreJellyGold": announces received jellybeans and rolls the
// store's counters (label 2 jellybeans, label 3 coins) up by what was granted.
class StoreJellyGold : public eng::Component {
  public:
    static constexpr const char* kObjectName = "StoreJellyGold";
    // The component of the current store scene, or null outside the store.
    static StoreJellyGold* Find();

    eng::Ref<eng::GameObject> objGetPopUp;
    eng::Ref<eng::Animator> AniJellyBean;
    eng::Ref<eng::Animator> AniGold;
    eng::Ref<CashGoldRolling> cashgoldMgr;
    int64_t LnJellyCount = 0;
    int64_t LnGoldCount = 0;

    void PlayJellyBean(int64_t count);
    void GetJellyBean();
    void PlayJellyBeanAnimation();
    void PlayGoldAnimation();
};
