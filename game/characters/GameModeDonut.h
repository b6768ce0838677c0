#pragma once
#include "play/GameModeBase.h"

class DonutSkill;

// The donut ball's shot before the turn's volley: the donut stands in for the launch ball, is aimed and
// fired alone, and at the bottom the player's launch ball comes back within the same turn.
class GameModeDonut : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeDonut";

    eng::Ref<DonutSkill> mySkill;
    float fBallSpeed = 50000.f;
    eng::Ref<eng::GameObject> objDonutBall;
    eng::Ref<eng::GameObject> objFirstBall;

    void DoFireBall() override;
    void CheckCount(const eng::Collision2D& contact) override;
    void GameAgain() override;

    // The donut ball becomes the launch ball; the player's is kept aside.
    void Change();
    // The end of the shot within the turn.
    void DeleteDonutBall();
    // The donut ball goes and the player's launch ball comes back.
    void ClearMode() override { ClearShot(); }

  private:
    void LaunchDonut();
    // Takes the donut off the board and gives the player's launch ball back; false when already done.
    bool ClearShot();
    bool cleared_ = false;
};
