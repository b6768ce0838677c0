/*
 * Lets the player drag a basket sideways under the volley, lands the balls at the bottom and
 * closes the use when the turn ends. Firing reads the wall limits and switches the drag on; Update
 * then turns the first touch into basket moves until the drag flag drops. The turn's end levels
 * the launch ball, updates the skill from its position and destroys the basket before handing on.
 */
#include "characters/GameModeEggTarte.h"

#include "characters/EggTarteSkill.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "play/BallMgr.h"

namespace {
// With no main camera the screen point is used as the world point unchanged.
eng::Vector3 WorldPoint(eng::Vector2 screen) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return {screen.x, screen.y, 0};
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}
}  // namespace

void GameModeEggTarte::TakeWalls() {
    // Walls at -360 and 360 give limits of -357 and 357. A wall that is not found leaves its limit
    // as it was.
    if (eng::GameObject* l = eng::GameObject::Find(PlayNames::kLeftWall))
        Left_X = l->transform()->position().x + kWallGap;
    if (eng::GameObject* r = eng::GameObject::Find(PlayNames::kRightWall))
        Right_X = r->transform()->position().x - kWallGap;
}

void GameModeEggTarte::DoFireBall() {
    GameMgr& g = gm();
    // Kept as the fallback position that GameAgain uses if there is no launch ball by then.
    if (g.ObjFirstDownBall()) g.vecFirstBallDownPos = g.ObjFirstDownBall()->transform()->position();
    TouchNotPossible();
    if (_BallMgr) _BallMgr->FireBall();
    bEggBasketTouch = true;
    TakeWalls();
}

void GameModeEggTarte::Update() {
    if (!bEggBasketTouch || eng::Input::touchCount() < 1) return;
    eng::Touch t = eng::Input::GetTouch(0);
    if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) return;
    // A new touch resets the start point, so the first move is zero and the basket does not jump
    // to the finger.
    if (t.phase == eng::TouchPhase::Began) SetFirstTouchPos(t.position);
    MoveBasket(t.position);
}

void GameModeEggTarte::SetFirstTouchPos(eng::Vector2 screenPoint) {
    SkillTouchBlock(true);
    vec3FirstTouch = WorldPoint(screenPoint);
    eng::Debug::Log("SetFirstTouchPos");
}

// Moves the basket by the finger's travel since the last call and clamps its centre so that the
// edges stay within the limits. With limits of -357 and 357 and a half width of 50, the centre
// stays between -307 and 307.
void GameModeEggTarte::MoveBasket(eng::Vector2 screenPoint) {
    eng::GameObject* basket = MySkill ? MySkill->objBasket.get() : nullptr;
    const eng::Vector3 p = WorldPoint(screenPoint);
    if (basket) {
        const float half = MySkill->BasketHalf_X;
        eng::Vector3 at = basket->transform()->position();
        float x = at.x + (p.x - vec3FirstTouch.x);
        if (Left_X + half >= x)
            x = Left_X + half;
        else if (x >= Right_X - half)
            x = Right_X - half;
        basket->transform()->set_position({x, at.y, at.z});
    }
    // Updated even when the basket is held at a limit, so it follows at once when the finger turns
    // back.
    vec3FirstTouch = p;
}

void GameModeEggTarte::StopTouchBasket() {
    bEggBasketTouch = false;
    if (eng::GameObject* basket = MySkill ? MySkill->objBasket.get() : nullptr)
        if (auto* poly = basket->GetComponent<eng::PolygonCollider2D>()) poly->set_enabled(false);
}

void GameModeEggTarte::CheckCount(const eng::Collision2D& contact) {
    eng::Collider2D* collider = contact.collider();
    if (!collider || !collider->gameObject()->CompareTag(gm().strBallTag)) return;
    auto* rb = contact.rigidbody();
    // A kinematic ball has already landed; counting it again would upset the total. Landing makes
    // the body kinematic below, before the ball is counted.
    if (rb && rb->isKinematic()) return;
    eng::GameObject* ball = contact.gameObject();
    if (rb) {
        rb->set_isKinematic(true);
        rb->Sleep();
    }
    // Landed balls lie as they wait in the basket.
    ball->transform()->set_rotationZ(90);
    eng::Vector3 p = ball->transform()->position();
    ball->transform()->set_position({p.x, gm().fBallPosY, p.z});
    DownCollisionCountCheck(ball);
}

void GameModeEggTarte::GameAgain() {
    GameMgr& g = gm();
    bEggBasketTouch = false;
    if (eng::GameObject* launch = g.ObjFirstDownBall()) {
        eng::Vector3 p = launch->transform()->position();
        launch->transform()->set_position({p.x, g.fBallPosY, p.z});
    }
    if (MySkill) {
        // Read after the launch ball has been set to the resting height, so the skill gets the
        // corrected position.
        const eng::Vector3 at =
            g.ObjFirstDownBall() ? g.ObjFirstDownBall()->transform()->position() : g.vecFirstBallDownPos;
        MySkill->ChangeSpriteByPower(at);
        if (MySkill->objBasket) eng::Destroy(MySkill->objBasket.get());
        MySkill->SkillEnd();
    }
    HandBackNextTurn();
}
