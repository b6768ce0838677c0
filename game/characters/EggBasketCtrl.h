#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Animator;
class TextMesh;
struct Collision2D;
}  // namespace eng

// The egg tart's basket: every ball that falls on it bounces back up, until its count of catches is used;
// then it opens and balls fall through.
class EggBasketCtrl : public eng::Component {
  public:
    std::string strBallTag = "BALL";
    std::string strCreamPuff = "CreamPuff";
    float TouchAngle = 0;
    int32_t nBallDownCount = 0;
    eng::Ref<eng::TextMesh> txMeshBallDown;
    eng::Ref<eng::Animator> aniBallTouch;

    void Set_nBallDownCount(int32_t count);
    void Set_Text();
    bool isBall(const eng::GameObject* obj) const;
    void CheckBall(eng::GameObject* ball);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};
