/*
 * Bounces balls a limited number of times and counts the catches. Each ball contact turns the ball
 * to its direction of travel, takes one from the count, refreshes the text and plays the touch
 * animation.
 */
#include "characters/EggBasketCtrl.h"

#include <cmath>

#include "characters/GameModeEggTarte.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "play/GameMgr.h"

void EggBasketCtrl::Set_nBallDownCount(int32_t count) {
    nBallDownCount = count;
    Set_Text();
}

void EggBasketCtrl::Set_Text() {
    if (txMeshBallDown) txMeshBallDown->set_text(std::to_string(nBallDownCount));
}

bool EggBasketCtrl::isBall(const eng::GameObject* obj) const {
    // The cream puff's bomb is compared too, but only balls count.
    if (!obj || obj->CompareTag(strCreamPuff)) return false;
    return obj->CompareTag(strBallTag);
}

void EggBasketCtrl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    CheckBall(collision.gameObject());
}

void EggBasketCtrl::CheckBall(eng::GameObject* ball) {
    if (!isBall(ball)) return;
    if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
        eng::Vector2 d = rb->velocity().normalized();
        // The factor turns radians into degrees: a velocity straight up, (0, 1), gives 90.
        TouchAngle = std::atan2(d.y, d.x) * 57.29578f;
        ball->transform()->set_rotationZ(TouchAngle);
    }
    const int32_t before = nBallDownCount;
    if (before > 0) nBallDownCount = before - 1;
    // From a count of 3, two catches leave 1; the third finds before at 1, sets 0 and tells the
    // egg tart mode to stop the basket.
    if (before <= 1) {
        nBallDownCount = 0;
        if (auto* mode = dynamic_cast<GameModeEggTarte*>(GameMgr::Instance()->GameMode()))
            mode->StopTouchBasket();
    }
    Set_Text();
    if (aniBallTouch) aniBallTouch->SetTrigger("Touch");
}
