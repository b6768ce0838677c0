#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class WallMgr;

// A side or top wall: turns each ball it touches to face its motion; the side walls count consecutive
// exactly horizontal bounces to find a volley that would never come down.
class BaseWallCtrl : public eng::Component {
  public:
    std::string strBallTag = "BALL";
    std::string strCreamPuff = "CreamPuff";
    eng::Vector2 vecLeft{-1, 0}, vecRight{1, 0};
    eng::Ref<WallMgr> wallMgr;
    int nCount = 0;
    float TouchAngle = 0;

    void Start() override;
    void OnCollisionEnter2D(const eng::Collision2D& contact) override;

    virtual void CheckBall(eng::GameObject* ball);
    virtual void SetWallMgr() {}
    void set_nCount(int count) { nCount = count; }
    bool isBall(const eng::GameObject* obj) const;
    void ChangeAngle(eng::GameObject* ball, eng::Vector2 dir);
    // Balls neither landed nor swallowed in this volley; those not launched yet count.
    static int BallsOut();
    // Two directions are the same when their squared distance is below 1e-10.
    static bool SameDirection(eng::Vector2 a, eng::Vector2 b) {
        return (a - b).sqrMagnitude() < 9.9999994e-11f;
    }

  protected:
    // Turns the ball to its direction of motion and returns that direction.
    eng::Vector2 FaceMotion(eng::GameObject* ball);
};
