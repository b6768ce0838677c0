/*
 * Answers a ball's collision or trigger contact with the shield sound alone; the overrides don't
 * call the base handlers.
 */
#include "blocks/MetalShieldCtrl.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/GameMgr.h"

namespace {
void Clang(const BlockBaseCtrl& shield, eng::GameObject* other) {
    if (!shield.isBall(other)) return;
    if (SoundMgr* sound = GameMgr::Instance()->SoundMgr()) sound->playBlockShield();
}
}  // namespace

void MetalShieldCtrl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Clang(*this, collision.gameObject());
}

void MetalShieldCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Rigidbody2D* body = other.attachedRigidbody();
    // The collider may sit on a child object, so its body's object is tested when there is one.
    Clang(*this, body ? body->gameObject() : other.gameObject());
}

void MetalShieldCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    ClearBreak();
}
