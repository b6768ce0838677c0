/*
 * Handles balls that hit the walls. OnCollisionEnter2D hands each contact to CheckBall, which
 * ignores anything but balls, turns the ball to its motion and then treats the two tags
 * differently: a cream puff on a shallow path is relaunched more steeply, while an ordinary ball
 * feeds nCount. When nCount reaches the number of balls still out, the virtual SetWallMgr reports
 * that side to WallMgr. The top wall replaces CheckBall and does no counting.
 */
#include "play/BaseWallCtrl.h"

#include <cmath>

#include "blocks/BlackHoleBaseCtrl.h"
#include "engine/core/Debug.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/LeftWallCtrl.h"
#include "play/RightWallCtrl.h"
#include "play/TopWallCtrl.h"
#include "play/WallMgr.h"

void BaseWallCtrl::Start() {
    WallMgr::Find(wallMgr);
}

void BaseWallCtrl::OnCollisionEnter2D(const eng::Collision2D& contact) {
    CheckBall(contact.gameObject());
}

bool BaseWallCtrl::isBall(const eng::GameObject* obj) const {
    return obj && (obj->CompareTag(strBallTag) || obj->CompareTag(strCreamPuff));
}

int BaseWallCtrl::BallsOut() {
    GameMgr* g = GameMgr::Instance();
    int all = g->BallMgr() ? static_cast<int>(g->BallMgr()->ListBall().size()) : 0;
    // With 50 balls, 12 landed and 3 swallowed, 35 are out.
    return all - g->DownBallCount() - BlackHoleBaseCtrl::nDisableBallCount;
}

eng::Vector2 BaseWallCtrl::FaceMotion(eng::GameObject* ball) {
    auto* rb = ball->GetComponent<eng::Rigidbody2D>();
    // Without a rigid body the direction is zero, which gives angle 0 and matches neither vecLeft
    // nor vecRight.
    eng::Vector2 d = rb ? rb->velocity().normalized() : eng::Vector2{};
    TouchAngle = std::atan2(d.y, d.x) * 57.29578f;
    ball->transform()->set_rotationZ(TouchAngle);
    return d;
}

void BaseWallCtrl::CheckBall(eng::GameObject* ball) {
    if (!isBall(ball)) return;
    eng::Vector2 d = FaceMotion(ball);
    int out = BallsOut();
    if (ball->CompareTag(strCreamPuff)) {
        if (d.y >= -0.3f && d.y <= -0.01f) {
            eng::Debug::Log("MinY ");
            // A hit with d = {0.995, -0.1} leaves along {0.995, -0.3}, about 17 degrees below
            // horizontal instead of 6; x keeps its sign.
            ChangeAngle(ball, {d.x, -0.3f});
        } else if (d.y >= 0.01f && d.y <= 0.3f) {
            eng::Debug::Log("MaxY ");
            ChangeAngle(ball, {d.x, 0.3f});
        }
        return;
    }
    if (SameDirection(d, vecRight) || SameDirection(d, vecLeft)) {
        if (nCount < out) ++nCount;
        if (nCount == out) SetWallMgr();
    } else {
        nCount = 0;
    }
}

void BaseWallCtrl::ChangeAngle(eng::GameObject* ball, eng::Vector2 dir) {
    ball->transform()->set_rotationZ(std::atan2(dir.y, dir.x) * 57.29578f);
    auto* rb = ball->GetComponent<eng::Rigidbody2D>();
    if (rb) rb->Sleep();
    if (auto* circle = ball->GetComponent<eng::CircleCollider2D>()) {
        circle->set_enabled(false);
        circle->set_enabled(true);
    }
    // dir is not normalised here: {0.995, 0.3} has length 1.04, so the push is about 52000.
    if (rb) rb->AddForce(dir * 50000.f);
}

void LeftWallCtrl::SetWallMgr() {
    if (wallMgr) wallMgr->Set_LeftWall(true);
}

void RightWallCtrl::SetWallMgr() {
    if (wallMgr) wallMgr->Set_RightWall(true);
}

void TopWallCtrl::CheckBall(eng::GameObject* ball) {
    if (!isBall(ball)) return;
    if (wallMgr) wallMgr->init();
    FaceMotion(ball);
}
