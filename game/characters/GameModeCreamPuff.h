#pragma once
#include "play/GameModeBase.h"

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace eng
class CreamPuffSkill;

// The cream puff's shot before the turn's volley: the on-field character is aimed and fired as a bomb;
// its blast, the bottom or a recall hands back within the same turn.
class GameModeCreamPuff : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeCreamPuff";
    // Above this line the bomb is clear of the bottom wall, which can come back.
    static constexpr float kWallBackY = -363.f;
    static constexpr float kLift = 10.f;
    static constexpr float kBombRadius = 40.f;

    eng::Ref<CreamPuffSkill> cpSkill;
    eng::Ref<eng::GameObject> objBomb;
    eng::Ref<eng::CircleCollider2D> box2d;
    eng::Ref<eng::Rigidbody2D> rigidy;

    void DoFireBall() override;
    void CheckCount(const eng::Collision2D& contact) override;
    void BallReturn() override;
    // The bomb's parts and art go, the balls hidden at the launch come back and the bottom wall is on.
    void ClearMode() override;
    // The blast is over: this mode's stretch ends within the turn.
    void EndBlast() { HandBackSameTurn(); }

  private:
    void LaunchBomb();
    eng::Routine CR_BallCheck();
    // Takes the bomb's collider, body and controller off `obj`; the explosion art goes with them.
    static void RemoveBombParts(eng::GameObject* obj);
    static void SetBottomWall(bool on);
};
