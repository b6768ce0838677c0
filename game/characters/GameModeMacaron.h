#pragma once
#include <cstdint>

#include "engine/core/Routine.h"
#include "play/GameModeBase.h"

class MacaronSkill;

// The macaron volley: the first touch fires, the skill's balls leave straight up from the on-field macaron
// one every 0.07 s, and the held touch drags the macaron sideways meanwhile.
class GameModeMacaron : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeMacaron";
    static constexpr float kFireGap = 0.07f;
    static constexpr float kSpeed = 35000.f;
    // How far inside a wall the dragged edge stops.
    static constexpr float kWallGap = 3.f;

    eng::Ref<MacaronSkill> MySkill;
    // Dragging allowed.
    bool bEggBasketTouch = false;
    eng::RoutineHandle CREgg;
    // The pointer's world point in the previous frame of the drag.
    eng::Vector3 vec3FirstTouch;
    float Left_X = 0, Right_X = 0;
    // Balls launched so far; the index of the next.
    int32_t nFireCount = 0;
    eng::Ref<eng::GameObject> ObjFireCurrent;

    GameMgr::ModeName ModeKind() const override { return GameMgr::ModeName::Macaron; }
    bool isRecallRefused() const override { return false; }
    void DoFireBall() override;
    void CheckCount(const eng::Collision2D& contact) override;
    void GameAgain() override;
    void BallReturn() override;
    void ClearMode() override;
    void Update() override;

    void DoFire();
    void SetFirstTouchPos(eng::Vector2 screen);
    void MoveBasket(eng::Vector2 screen);

  private:
    eng::Routine FireDelay();
    // The drag's pointer was down in the previous frame.
    bool held_ = false;
};
