/*
 * Derives an arrow's angle from its block kind, replaces angles that would point off an edge cell,
 * and turns the body to match. When a ball hits, HP_Check sends it off from the tip before the
 * base class handles the hit. nArrowAngle decides where the ball is put, while the body's rotation
 * decides which way it is pushed, so code that changes the angle must also call RotateObject.
 */
#include "blocks/ArrowBlockCtrl.h"

#include "common/AniMgr.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/GameMgr.h"

using BT = PoolMgr::BlockType;

namespace {
// Calls f on every polygon, box and circle collider found on the body; a null body is skipped.
template <class F>
void ForEachBodyCollider(eng::GameObject* body, F&& f) {
    if (!body) return;
    for (auto* c : body->GetComponents<eng::PolygonCollider2D>())
        f(*c);
    for (auto* c : body->GetComponents<eng::BoxCollider2D>())
        f(*c);
    for (auto* c : body->GetComponents<eng::CircleCollider2D>())
        f(*c);
}
}  // namespace

void ArrowBlockCtrl::DoinitPop(eng::Transform*, BT, int cell) {
    transform()->set_position(CellPos(cell));
    if (AniMgr* ani = GameMgr::Instance()->AniMgr()) Set_objBlockHitParticle(ani->objBlockHitParticle_Arrow1);
    SetObjectAngle();
    ReCalcBlockPos();
    RotateObject();
}

void ArrowBlockCtrl::AfterinitPop() {
    // Starts again from the kind's angle, so an edge arrow picks its replacement afresh and the
    // choice made in DoinitPop is dropped.
    SetObjectAngle();
    BlockBaseCtrl::AfterinitPop();
    ReCalcBlockPos();
    RotateObject();
}

void ArrowBlockCtrl::SetObjectAngle() {
    const int k = static_cast<int>(BlockType());
    // The eight arrow kinds must stay consecutive and in order of angle: the fourth, three after
    // eArrow_0, gives 135. Other kinds leave the angle as it was.
    if (k >= static_cast<int>(BT::eArrow_0) && k <= static_cast<int>(BT::eArrow_315))
        nArrowAngle = 45 * (k - static_cast<int>(BT::eArrow_0));
}

void ArrowBlockCtrl::ReCalcBlockPos() {
    const int a = nArrowAngle;
    // In cell 6 the angles with a rightward part are replaced, in cell 0 those with a leftward
    // part. The replacements are vertical or slant inwards; the straight inward angle is kept when
    // the kind has it but is never picked.
    if (BlockNum() == 6 && (a == nAngle_0 || a == nAngle_45 || a == nAngle_315))
        CalcAngle({nAngle_90, nAngle_135, nAngle_225, nAngle_270});
    else if (BlockNum() == 0 && (a == nAngle_135 || a == nAngle_180 || a == nAngle_225))
        CalcAngle({nAngle_45, nAngle_90, nAngle_315, nAngle_270});
}

void ArrowBlockCtrl::CalcAngle(const std::vector<int>& list) {
    if (list.empty()) return;
    nArrowAngle = list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
}

void ArrowBlockCtrl::RotateObject() {
    if (objParentSugar) objParentSugar->transform()->set_rotationZ(static_cast<float>(nArrowAngle));
}

// On an edge cell the result may differ from `angle`, since the edge rule is applied to it as
// well.
void ArrowBlockCtrl::ChangeBlockAngle(int angle) {
    nArrowAngle = angle;
    ReCalcBlockPos();
    RotateObject();
}

void ArrowBlockCtrl::HP_Check(eng::GameObject* ball) {
    if (!isBall(ball)) return;
    auto* poly = objSugar ? objSugar->GetComponent<eng::PolygonCollider2D>() : nullptr;
    // The ball is redirected only by a solid polygon collider on an unbroken block. The base check
    // runs for any ball, redirected or not.
    if (poly && !poly->isTrigger() && !isBreak()) ChangeAngle(ball);
    BlockBaseCtrl::HP_Check(ball);
}

// kExit applies to each axis, so a diagonal exit lies about 42 from the centre instead of 30.
// Angles outside the eight, 360 included, give no offset.
eng::Vector2 ArrowBlockCtrl::Set_vecBlock(int angle) {
    switch (angle) {
        case nAngle_0:
            return {kExit, 0};
        case nAngle_45:
            return {kExit, kExit};
        case nAngle_90:
            return {0, kExit};
        case nAngle_135:
            return {-kExit, kExit};
        case nAngle_180:
            return {-kExit, 0};
        case nAngle_225:
            return {-kExit, -kExit};
        case nAngle_270:
            return {0, -kExit};
        case nAngle_315:
            return {kExit, -kExit};
        default:
            return {};
    }
}

eng::Vector3 ArrowBlockCtrl::CalcBallPosition(int angle) const {
    eng::Vector3 c = objParentSugar ? objParentSugar->transform()->position() : transform()->position();
    eng::Vector2 o = Set_vecBlock(angle);
    return {c.x + o.x, c.y + o.y, c.z};
}

void ArrowBlockCtrl::ChangeAngle(eng::GameObject* ball) {
    // The body's right axis already carries the rotation set by RotateObject; without a body the
    // push goes to the right.
    eng::Vector3 r = objParentSugar ? objParentSugar->transform()->right() : eng::Vector3{1, 0, 0};
    eng::Vector2 dir = eng::Vector2{r.x, r.y}.normalized();
    auto* body = ball->GetComponent<eng::Rigidbody2D>();
    auto* circle = ball->GetComponent<eng::CircleCollider2D>();
    if (body) body->Sleep();
    // The collider is off while the ball jumps to the tip and is on again before the push.
    if (circle) circle->set_enabled(false);
    ball->transform()->set_position(CalcBallPosition(nArrowAngle));
    if (circle) circle->set_enabled(true);
    if (body) body->AddForce(dir * kForce);
}

void ArrowBlockCtrl::SetBoxCollider(bool on) {
    ForEachBodyCollider(objSugar.get(), [on](eng::Collider2D& c) {
        // Turning the colliders on or off also makes them solid, so a trigger state must be set
        // after this call.
        c.set_isTrigger(false);
        c.set_enabled(on);
    });
}

void ArrowBlockCtrl::SetColliderTrigger(bool on) {
    ForEachBodyCollider(objSugar.get(), [on](eng::Collider2D& c) { c.set_isTrigger(on); });
}
