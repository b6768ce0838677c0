/*
 * Reads the single finger on the screen each frame and turns it into calls on the ball manager,
 * the game manager and the current mode. A press goes to FirstTouch, a move to MoveBall and a lift
 * to FireBall, which launches only if the ball manager accepts the angle. The press also blocks
 * the skill buttons; a refused shot and CancelTouch free them again.
 */
#include "play/TouchControlCtrl.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

namespace {
std::string PointText(eng::Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
    return buf;
}
}  // namespace

bool TouchControlCtrl::CheckMararon() const {
    GameModeBase* mode = GameMgr::Instance()->GameMode();
    return mode && mode->ModeKind() == GameMgr::ModeName::Macaron;
}

void TouchControlCtrl::Update() {
    // With two fingers down nothing is handled, so neither of them aims or fires.
    if (eng::Input::touchCount() != 1) return;
    GameMgr* g = GameMgr::Instance();
    BallMgr* balls = g->BallMgr();
    if (!balls) return;
    eng::Touch t = eng::Input::GetTouch(0);
    // Tested before the phase, so a drag that ends over the interface cancels the aim instead of
    // firing.
    if (eng::UICamera::IsOverUI(t.position)) {
        eng::Debug::Log("touch " + PointText(t.position));
        if (balls->isUseSkill()) return;
        eng::Debug::Log("cancel touch ");
        CancelTouch();
        return;
    }
    switch (t.phase) {
        case eng::TouchPhase::Began:
            eng::Debug::Log("Logic FirstTouch");
            FirstTouch();
            break;
        case eng::TouchPhase::Moved:
            MoveBall();
            break;
        case eng::TouchPhase::Ended:
            eng::Debug::Log("Logic FireBall");
            if (!balls->isSkillTouch(t.position)) {
                // Touch is closed before the shot is decided; FireBall opens it again if the angle
                // is refused.
                g->TouchNotPossible();
                if (g->GameMode()) g->GameMode()->SkillTouchBlock(true);
                FireBall();
            } else if (!balls->isUseSkill()) {
                CancelTouch();
            }
            break;
        default:
            break;
    }
}

void TouchControlCtrl::FirstTouch() {
    if (eng::Input::touchCount() != 1) return;
    GameMgr* g = GameMgr::Instance();
    // In this mode the press itself fires, with no aiming, and MoveBall ignores the finger.
    if (CheckMararon()) {
        g->TouchNotPossible();
        g->FireBall();
        return;
    }
    if (g->BallMgr()) g->BallMgr()->GetTouchAngle(eng::Input::GetTouch(0).position);
    if (g->GameMode()) g->GameMode()->SkillTouchBlock(true);
}

void TouchControlCtrl::MoveBall() {
    if (CheckMararon() || eng::Input::touchCount() != 1) return;
    GameMgr* g = GameMgr::Instance();
    if (g->BallMgr()) g->BallMgr()->GetTouchAngle(eng::Input::GetTouch(0).position);
}

void TouchControlCtrl::FireBall() {
    GameMgr* g = GameMgr::Instance();
    if (g->BallMgr() && g->BallMgr()->CheckAngle()) {
        eng::Debug::Log("Logic Ball Fire CheckAngle");
        g->FireBall();
        return;
    }
    // Nothing was aimed: aiming opens again, and so do the skill buttons the press blocked.
    g->TouchPossible();
    if (g->GameMode()) g->GameMode()->SkillTouchBlock(false);
}

// Hides the arrow without ending the touch: if the finger moves off the interface again, MoveBall
// resumes aiming.
void TouchControlCtrl::CancelTouch() {
    GameMgr* g = GameMgr::Instance();
    if (g->BallMgr()) g->BallMgr()->SetActiveArrow(false);
    if (g->GameMode()) g->GameMode()->SkillTouchBlock(false);
}
