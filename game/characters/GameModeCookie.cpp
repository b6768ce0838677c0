/*
 * Counts the cookies of a volley that fires by itself and hands the scene back once none is left
 * in play. Bottom-wall contacts are filtered, the ball is hidden, then the totals are compared.
 * Ending takes two steps in a fixed order: StopVolley makes the normal mode current, and LeaveMode
 * then calls GameAgain on whichever mode is current.
 */
#include "characters/GameModeCookie.h"

#include <algorithm>

#include "blocks/BlackHoleBaseCtrl.h"
#include "characters/CookieSkill.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collision2D.h"
#include "play/UIMgr.h"

void GameModeCookie::CheckCount(const eng::Collision2D& contact) {
    eng::GameObject* ball = contact.gameObject();
    // Only this volley's cookies count, each once: a hidden one has already been counted.
    if (!ball || !ball->activeSelf() || !cookieSkill) return;
    const auto& list = cookieSkill->ListSkillBall;
    if (std::none_of(list.begin(), list.end(), [ball](const auto& b) { return b.get() == ball; })) return;
    DownCollisionCountCheck(ball);
}

void GameModeCookie::DownCollisionCountCheck(eng::GameObject* ball) {
    ball->SetActive(false);
    CookieCheckAllBallDown();
}

void GameModeCookie::CookieCheckAllBallDown() {
    GameMgr& g = gm();
    g.set_DownBallCount(g.DownBallCount() + 1);
    eng::Debug::Log("GameMgr.Instance.DownBallCount " + std::to_string(g.DownBallCount()));
    eng::Debug::Log("BlackHoleBaseCtrl.nDisableBallCount " +
                    std::to_string(BlackHoleBaseCtrl::nDisableBallCount));
    // Swallowed balls make no bottom contact, so they are added here: of 10 balls, 7 landed and 3
    // swallowed end the volley.
    if (g.AllBallCount == g.DownBallCount() + BlackHoleBaseCtrl::nDisableBallCount) EndVolley();
}

void GameModeCookie::EndVolley() {
    StopVolley();
    LeaveMode();
}

void GameModeCookie::StopVolley() {
    GameMgr& g = gm();
    if (cookieSkill) {
        cookieSkill->StopFire();
        cookieSkill->DeleteBall();
        cookieSkill->SkillEnd();
    }
    g.set_DownBallCount(0);
    if (g.GMNormal && g.GMNormal.get() != this) g.ChangeGameMode(g.GMNormal.get());
}

void GameModeCookie::LeaveMode() {
    GameMgr& g = gm();
    RemoveMode();
    // Without the check against this mode, GameAgain would run EndVolley again when no normal mode
    // had taken over.
    if (GameModeBase* mode = g.GameMode(); mode && mode != this) mode->GameAgain();
}

void GameModeCookie::GameAgain() {
    // Reached from a black hole when it swallowed the last cookies.
    EndVolley();
}

void GameModeCookie::BallReturn() {
    TouchNotPossible();
    if (_UIMgr) _UIMgr->NotTouchReturnBtn();
    StopVolley();
    if (_UIMgr) _UIMgr->TouchReturnBtn();
    LeaveMode();
}
