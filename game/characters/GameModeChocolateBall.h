#pragma once
#include "play/GameModeBase.h"

class ChocolateballSkill;

// The chocolate-ball volley: the player aims and fires the skill's balls; when they are down, or called
// home, the player's balls come back and the next turn begins.
class GameModeChocolateBall : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeChocolateBall";

    eng::Ref<ChocolateballSkill> MySkill;

    GameMgr::ModeName ModeKind() const override { return GameMgr::ModeName::Chocoball; }
    bool isRecallRefused() const override { return false; }
    void DoFireBall() override;
    void GameAgain() override;
    void BallReturn() override;
};
