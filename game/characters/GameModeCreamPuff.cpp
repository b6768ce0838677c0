/*
 * Turns the on-field character into a physics bomb for one shot, then strips it back to a plain
 * character. The fire call opens the bottom wall and leaves a callback; the callback builds and
 * launches the bomb while a coroutine watches its height to close the wall again. A bottom contact
 * or a recall removes the parts, shows the launch ball and ends the use before handing back within
 * the turn.
 */
#include "characters/GameModeCreamPuff.h"

#include "characters/CreamPuffBallCtrl.h"
#include "characters/CreamPuffSkill.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallMgr.h"

// Switches just the wall's collider, so the wall object itself stays active.
void GameModeCreamPuff::SetBottomWall(bool on) {
    if (eng::GameObject* bottom = eng::GameObject::Find(PlayNames::kBottomWall))
        if (auto* box = bottom->GetComponent<eng::BoxCollider2D>()) box->set_enabled(on);
}

void GameModeCreamPuff::DoFireBall() {
    SetBottomWall(false);
    StartCoroutine(CR_BallCheck());
    if (!_BallMgr) return;
    // The callback holds a reference and tests it, since the mode may be gone by the time the
    // callback runs.
    eng::Ref<GameModeCreamPuff> self(this);
    _BallMgr->ActafterRandom_2 = [self] {
        if (self) self->LaunchBomb();
    };
}

void GameModeCreamPuff::LaunchBomb() {
    if (_BallMgr) _BallMgr->SetActiveArrow(false);
    TouchNotPossible();
    eng::SkeletonAnimation* act = _AniMgr ? _AniMgr->ActSkillAni.get() : nullptr;
    // The bomb is the shared skill character, not an object of its own. That is why the end of the
    // shot takes the added components off and leaves the object in place.
    objBomb = act ? act->gameObject() : nullptr;
    if (!objBomb) return;
    eng::Transform* t = objBomb->transform();
    eng::Vector3 p = t->position();
    t->set_position({p.x, p.y + kLift, p.z});
    if (_BallMgr)
        for (auto& ball : _BallMgr->ListBall())
            if (ball) ball->SetActive(false);
    auto* rb = objBomb->AddComponent<eng::Rigidbody2D>();
    // The body stays kinematic while it is being set up; it turns dynamic further down, before the
    // force, because forces do not move a kinematic body.
    rb->set_bodyType(eng::RigidbodyType2D::Kinematic);
    rb->set_collisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
    rb->set_sleepMode(eng::RigidbodySleepMode2D::NeverSleep);
    rb->set_angularDrag(0);
    rb->set_drag(0);
    rigidy = rb;
    auto* circle = objBomb->AddComponent<eng::CircleCollider2D>();
    circle->set_radius(kBombRadius);
    if (_AniMgr) circle->set_sharedMaterial(std::make_shared<eng::PhysicsMaterial2D>(_AniMgr->Physic2d));
    box2d = circle;
    objBomb->AddComponent<CreamPuffBallCtrl>()->GMCream = this;
    objBomb->set_tag("CreamPuff");
    eng::GameObject* launch = gm().ObjFirstDownBall();
    // Both fallbacks mean straight up: at 90 degrees the local right axis points along (0, 1).
    t->set_rotationZ(launch ? launch->transform()->rotationZ() : 90.f);
    rb->set_isKinematic(false);
    rb->set_gravityScale(0);
    const eng::Vector3 right = launch ? launch->transform()->right() : eng::Vector3{0, 1, 0};
    const float speed = _BallMgr ? _BallMgr->speed : BallMgr::kSpeedNormal;
    // The right axis has length 1, so the force equals the speed in size whatever the aim: at 60
    // degrees and speed 100 it is about (50, 87).
    rb->AddForce(eng::Vector2{right.x, right.y} * speed);
}

// Looks at the bomb once a frame. The wall returns on the first frame the local height is above
// the limit: -363 itself is still too low, -362 is enough.
eng::Routine GameModeCreamPuff::CR_BallCheck() {
    co_await eng::NextFrame{};
    for (;;) {
        if (!objBomb) co_return;
        if (objBomb->transform()->localPosition().y > kWallBackY) {
            SetBottomWall(true);
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void GameModeCreamPuff::RemoveBombParts(eng::GameObject* obj) {
    if (!obj) return;
    if (auto* rb = obj->GetComponent<eng::Rigidbody2D>()) {
        // Simulation stops first, so the body makes no more contacts even if its removal is put
        // off to later.
        rb->set_simulated(false);
        eng::Destroy(rb);
    }
    if (auto* circle = obj->GetComponent<eng::CircleCollider2D>()) eng::Destroy(circle);
    if (auto* bomb = obj->GetComponent<CreamPuffBallCtrl>()) {
        if (bomb->aniExplosion) eng::Destroy(bomb->aniExplosion->gameObject());
        eng::Destroy(bomb);
    }
}

void GameModeCreamPuff::CheckCount(const eng::Collision2D& contact) {
    GameMgr& g = gm();
    if (cpSkill) cpSkill->ActAniBackPos();
    // The launch hid every ball in the list; the launch ball alone is shown again here.
    if (eng::GameObject* launch = g.ObjFirstDownBall()) launch->SetActive(true);
    RemoveBombParts(contact.gameObject());
    if (cpSkill) cpSkill->SkillEnd();
    HandBackSameTurn();
}

// Ends the shot as a bottom contact does, but takes the character from the animation manager
// because there is no contact to read it from. The strike flag must be read before the parts go,
// as it lives on the bomb's controller.
void GameModeCreamPuff::BallReturn() {
    eng::GameObject* act = _AniMgr && _AniMgr->ActSkillAni ? _AniMgr->ActSkillAni->gameObject() : nullptr;
    // Once the bomb has struck, its blast ends the use.
    if (auto* bomb = act ? act->GetComponent<CreamPuffBallCtrl>() : nullptr; bomb && bomb->First) return;
    GameMgr& g = gm();
    TouchNotPossible();
    RemoveBombParts(act);
    if (cpSkill) cpSkill->ActAniBackPos();
    if (eng::GameObject* launch = g.ObjFirstDownBall()) launch->SetActive(true);
    BallShineTrue();
    if (cpSkill) cpSkill->SkillEnd();
    HandBackSameTurn();
}

void GameModeCreamPuff::ClearMode() {
    GameMgr& g = gm();
    RemoveBombParts(_AniMgr && _AniMgr->ActSkillAni ? _AniMgr->ActSkillAni->gameObject() : nullptr);
    if (_BallMgr)
        for (auto& ball : _BallMgr->ListBall())
            if (ball) ball->SetActive(ball.get() == g.ObjFirstDownBall());
    SetBottomWall(true);
}
