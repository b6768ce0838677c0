#pragma once
#include "engine/core/Math.h"
#include "play/GameModeBase.h"

class EggTarteSkill;

// The volley fired from the egg tart's basket: once the balls are out the player drags the basket under
// them, and it sends them back up until its catches are used. Hands back with the next turn.
class GameModeEggTarte : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeEggTarte";
    // The drag keeps the basket's edge this far inside the side walls.
    static constexpr float kWallGap = 3.f;

    eng::Ref<EggTarteSkill> MySkill;
    bool bEggBasketTouch = false;
    eng::Vector3 vec3FirstTouch;
    float Left_X = 0, Right_X = 0;

    GameMgr::ModeName ModeKind() const override { return GameMgr::ModeName::Eggtart; }
    void DoFireBall() override;
    void CheckCount(const eng::Collision2D& contact) override;
    void GameAgain() override;
    void Update() override;

    // The basket has used its catches: the drag ends and balls fall through it.
    void StopTouchBasket();
    void SetFirstTouchPos(eng::Vector2 screenPoint);
    void MoveBasket(eng::Vector2 screenPoint);
    void ClearMode() override { bEggBasketTouch = false; }

  private:
    void TakeWalls();
};
