#pragma once
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rewards/AdsBase.h"

// The continue offer at game over: the turn reached, a watch that fills over five seconds, and the watch
// button (AdsIngame). Without a continue, the game goes to the payout when the watch is full.
class AdsCtrl : public AdsBase {
  public:
    static constexpr float kStepSeconds = 1.f;
    static constexpr int kSteps = 4;

    int32_t nCount = 0;
    eng::Ref<eng::GameObject> ObjectCamera;
    eng::Ref<eng::Animator> objTurn;
    eng::Ref<eng::Animator> objWatch;
    eng::Ref<eng::UISprite> sprWatchgauge;
    // The seconds left of the countdown, on the watch.
    eng::Ref<eng::UILabel> labelSeconds;
    eng::Ref<eng::GameObject> obj_1_turn, obj_10_turn, obj_100_turn, obj_1000_turn;
    eng::Ref<eng::GameObject> GetMore_En, GetMore_Ko;
    eng::RoutineHandle crShake;

    bool bOnce() const { return bOnce_; }
    void set_bOnce(bool v) { bOnce_ = v; }

    void OnEnable() override;
    void OnDisable() override;
    void StopCountdown();
    // The display that shows a turn of that many digits.
    eng::GameObject* TurnDisplay(int32_t turn) const;

  private:
    eng::Routine Countdown();
    bool bOnce_ = false;
};
