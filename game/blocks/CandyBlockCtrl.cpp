/*
 * Runs one end of a candy pair: a trigger that moves entering balls to the linked candy while its
 * ball count lasts. initBlock clears count, role and link, so they must be set after it.
 */
#include "blocks/CandyBlockCtrl.h"

#include "common/PlayNames.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

void CandyBlockCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    SetColliderTrigger(true);
    inBallCount_ = 0;
    inOut_.clear();
    objOutCandy = nullptr;
    ShowMark({});
}

void CandyBlockCtrl::ShowMark(const std::string& sprite) {
    eng::Transform* mark = transform()->Find(PlayNames::kInOutSpr);
    auto* look = mark ? mark->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!look) return;
    look->set_sprite(sprite);
    mark->gameObject()->SetActive(!sprite.empty());
}

void CandyBlockCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    // The collider may sit on a child, so the body's object is the one tested and moved.
    eng::Rigidbody2D* body = other.attachedRigidbody();
    eng::GameObject* ball = body ? body->gameObject() : other.gameObject();
    if (!isBall(ball) || inBallCount_ <= 0) return;
    // Each ball uses up one passage, even when no out-candy is linked yet.
    inBallCount_ -= 1;
    if (inOut_ != "in") return;
    PlaySound();
    if (objOutCandy) ball->transform()->set_position(objOutCandy->transform()->position());
}
