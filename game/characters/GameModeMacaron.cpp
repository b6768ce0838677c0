/*
 * Fires the player's balls straight up one at a time while the macaron is dragged along the
 * bottom. DoFireBall sets the drag limits and leaves a callback that starts the FireDelay
 * coroutine; each pass waits, then DoFire sends the next ball in the list. The drag lasts as long
 * as the firing does. A recall or a clear must stop the coroutine and reset the count, and the
 * altered ball speed is put back when the turn ends or the mode is cleared.
 */
#include "characters/GameModeMacaron.h"

#include "characters/MacaronSkill.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/UIMgr.h"

namespace {
eng::Vector3 WorldPoint(eng::Vector2 screen) {
    eng::Camera* cam = eng::Camera::main();
    // With no camera the point is shifted so that screen (360, 640) becomes the world origin.
    if (!cam) return {screen.x - 360.f, screen.y - 640.f, 0};
    eng::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
}
float WallX(std::string_view name, float fallback) {
    eng::GameObject* wall = eng::GameObject::Find(name);
    return wall ? wall->transform()->position().x : fallback;
}
}  // namespace

void GameModeMacaron::DoFireBall() {
    GameMgr& g = gm();
    if (::SoundMgr* s = g.SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::SkillPlay_Macaron);
    if (g.ObjFirstDownBall()) g.vecFirstBallDownPos = g.ObjFirstDownBall()->transform()->position();
    TouchNotPossible();
    bEggBasketTouch = true;
    Left_X = WallX(PlayNames::kLeftWall, -360.f) + kWallGap;
    Right_X = WallX(PlayNames::kRightWall, 360.f) - kWallGap;
    if (_AniMgr && _AniMgr->ActSkillAni) _AniMgr->ActSkillAni->state().SetAnimation(0, "active", true);
    eng::Ref<GameModeMacaron> self(this);
    if (_BallMgr)
        _BallMgr->ActafterRandom_2 = [self] {
            // The handle is kept so that a recall or a clear can stop the firing partway.
            if (self) self->CREgg = self->StartCoroutine(self->FireDelay());
        };
}

// The gap comes before every ball, the first included. With three balls it waits and fires three
// times; the next check finds the count at three, resets it and ends the drag without another
// wait.
eng::Routine GameModeMacaron::FireDelay() {
    for (;;) {
        if (!_BallMgr || nFireCount >= static_cast<int32_t>(_BallMgr->ListBall().size())) {
            nFireCount = 0;
            bEggBasketTouch = false;
            co_return;
        }
        co_await eng::WaitForSeconds{kFireGap};
        DoFire();
    }
}

void GameModeMacaron::DoFire() {
    // Tested again because the list may have shrunk during the wait.
    if (!_BallMgr || nFireCount >= static_cast<int32_t>(_BallMgr->ListBall().size())) return;
    // Set anew for each shot, then replaced below if speed-up is on, so switching speed during the
    // volley affects the balls still to be fired.
    _BallMgr->speed = kSpeed;
    eng::GameObject* ball = _BallMgr->ListBall()[static_cast<size_t>(nFireCount)].get();
    ObjFireCurrent = ball;
    // Counted before the null test, so an empty slot uses up its turn and the firing moves on to
    // the next ball.
    ++nFireCount;
    if (!ball) return;
    ball->SetActive(true);
    if (eng::GameObject* all = eng::GameObject::Find(PlayNames::kAllBall))
        ball->transform()->SetParent(all->transform(), true);
    auto* c = ball->GetComponent<BallCtrl>();
    if (_UIMgr && c) _UIMgr->SetLabelBallPower(std::to_string(c->BallPower));
    if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
        // The body must be dynamic before the force is added, or the ball would stay where it is.
        rb->set_isKinematic(false);
        if (isBallSpeedUpState()) _BallMgr->speed = BallMgr::kSpeedUp;
        rb->AddForce(eng::Vector2{0, 1} * _BallMgr->speed);
    }
}

void GameModeMacaron::CheckCount(const eng::Collision2D& contact) {
    eng::Collider2D* collider = contact.collider();
    if (!collider || !collider->gameObject()->CompareTag(gm().strBallTag)) return;
    // A kinematic body marks a ball that is already at rest, so a repeated contact does not land
    // it twice.
    if (auto* rb = contact.rigidbody(); rb && rb->isKinematic()) return;
    LandBall(contact.gameObject(), 90);
}

void GameModeMacaron::Update() {
    // Clearing the held flag makes the next touch start a fresh drag, with no leap from where the
    // last one ended.
    if (!bEggBasketTouch || eng::Input::touchCount() == 0) {
        held_ = false;
        return;
    }
    const eng::Touch t = eng::Input::GetTouch(0);
    if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) {
        held_ = false;
        return;
    }
    // Over the UI the drag pauses but is not ended: a finger that leaves at x 100 and comes back
    // at 160 moves the macaron by 60 on its return.
    if (eng::UICamera::IsOverUI(t.position)) return;
    // The frame the pointer is first seen down starts the drag from there.
    if (!held_) SetFirstTouchPos(t.position);
    held_ = true;
    MoveBasket(t.position);
}

void GameModeMacaron::SetFirstTouchPos(eng::Vector2 screen) {
    SkillTouchBlock(true);
    vec3FirstTouch = WorldPoint(screen);
    eng::Debug::Log("SetFirstTouchPos");
}

// Adds the pointer's travel since the last call to the macaron's x and keeps its edges inside the
// limits. With a left limit of -357 and a half width of 40, a target of -330 becomes -317; height
// and depth are kept.
void GameModeMacaron::MoveBasket(eng::Vector2 screen) {
    const eng::Vector3 p = WorldPoint(screen);
    eng::GameObject* dragged = MySkill ? MySkill->objMacaron.get() : nullptr;
    if (dragged) {
        const float half = MySkill->BasketHalf_X;
        eng::Vector3 at = dragged->transform()->position();
        float x = at.x + (p.x - vec3FirstTouch.x);
        if (Left_X + half >= x)
            x = Left_X + half;
        else if (x >= Right_X - half)
            x = Right_X - half;
        dragged->transform()->set_position({x, at.y, at.z});
    }
    // Moves on even without a macaron or at a limit, so travel that had no effect is not stored up
    // and applied later.
    vec3FirstTouch = p;
}

void GameModeMacaron::GameAgain() {
    GameMgr& g = gm();
    if (::SoundMgr* s = g.SoundMgr()) s->StopSfx(SoundMgr::eSound::SkillPlay_Macaron);
    // The shots changed the speed on the shared ball manager, so it is reset before the next turn
    // uses it.
    if (_BallMgr) _BallMgr->initBallSpeed();
    if (eng::GameObject* launch = g.ObjFirstDownBall()) {
        eng::Vector3 at = launch->transform()->position();
        launch->transform()->set_position({at.x, g.fBallPosY, at.z});
    }
    if (MySkill) {
        MySkill->ActAniBackPos();
        MySkill->DeleteBall();
        MySkill->SkillEnd();
    }
    HandBackNextTurn();
}

void GameModeMacaron::BallReturn() {
    // Stopped first, or the coroutine would go on firing balls after the recall.
    if (CREgg.running()) StopCoroutine(CREgg);
    // A stopped coroutine does not reach its own reset, and a count left over would make the next
    // volley skip that many balls.
    nFireCount = 0;
    TouchNotPossible();
    bEggBasketTouch = false;
    if (MySkill) {
        MySkill->DeleteBall();
        MySkill->SkillEnd();
    }
    GameModeBase::BallReturn();
}

// Undoes what the firing may have left running: the coroutine, the drag, the looping sound and the
// ball speed. It can be called with no volley under way, as the coroutine is stopped just when it
// is running.
void GameModeMacaron::ClearMode() {
    if (CREgg.running()) StopCoroutine(CREgg);
    nFireCount = 0;
    bEggBasketTouch = false;
    if (::SoundMgr* s = gm().SoundMgr()) s->StopSfx(SoundMgr::eSound::SkillPlay_Macaron);
    if (_BallMgr) _BallMgr->initBallSpeed();
}
