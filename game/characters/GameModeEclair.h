#pragma once
#include "play/GameModeBase.h"

class EclairSkill;

// The volley over the eclair's chocolate floor: no ball lands while the floor stands; the floor's timer
// starts with the fire. A recall gives the volley back within the same turn.
class GameModeEclair : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeEclair";

    eng::Ref<EclairSkill> charSkill;

    void CheckCount(const eng::Collision2D& contact) override {}
    void DoFireBall() override;
    void BallReturn() override;
    void ReturnBallCheck(eng::GameObject* ball) override;
    // Every ball swallowed while the floor stands: the mode hands back before the next turn starts.
    void GameAgain() override;
    void ClearMode() override;
    // The floor's break is over: the normal mode takes the volley's landings.
    void EndFloor();

  private:
    // The floor and its timer go and the use ends.
    void EndUse();
};
