#pragma once
#include "play/GameModeBase.h"

class CookieSkill;

// The cookie volley: the skill fires its balls by itself; each vanishes at the bottom wall, and when the
// last is down or swallowed the player's balls are back, where they rested, for the next turn.
class GameModeCookie : public GameModeBase {
  public:
    static constexpr const char* kName = "GameModeCookie";

    eng::Ref<CookieSkill> cookieSkill;

    GameMgr::ModeName ModeKind() const override { return GameMgr::ModeName::Cookie; }
    bool isRecallRefused() const override { return false; }
    void CheckCount(const eng::Collision2D& contact) override;
    void DownCollisionCountCheck(eng::GameObject* ball) override;
    void GameAgain() override;
    void BallReturn() override;
    void CookieCheckAllBallDown();

  private:
    // The volley is over: the skill ends and the mode to return to takes over.
    void EndVolley();
    // The skill's balls go and the normal mode takes over again.
    void StopVolley();
    // This mode leaves the scene and the mode now running plays on.
    void LeaveMode();
};
