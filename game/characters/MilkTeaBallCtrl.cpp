/*
 * Turns contacts and trigger entries into one particle burst, skipping walls. Both handlers only
 * find the place; Crash makes the burst there at z 0.
 */
#include "characters/MilkTeaBallCtrl.h"

#include "characters/ChocoBallCtrl.h"
#include "common/AniMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "play/GameMgr.h"

void MilkTeaBallCtrl::OnCollisionEnter2D(const eng::Collision2D& contact) {
    // GetContact(0) needs at least one contact, so an empty contact list stops here.
    if (ChocoBallCtrl::isWall(contact.gameObject()) || contact.contactCount() == 0) return;
    const eng::Vector2 p = contact.GetContact(0).point();
    Crash(contact.gameObject(), {p.x, p.y, 0});
}

void MilkTeaBallCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* obj = other.gameObject();
    if (ChocoBallCtrl::isWall(obj)) return;
    // A trigger entry brings no contact point, so the other object's position is used.
    Crash(obj, obj->transform()->position());
}

void MilkTeaBallCtrl::Crash(eng::GameObject*, eng::Vector3 a_pos) {
    AniMgr* ani = GameMgr::Instance()->AniMgr();
    if (!ani || ani->objMilkParticle.path.empty()) return;
    eng::Resources::Instantiate(ani->objMilkParticle, eng::Vector3{a_pos.x, a_pos.y, 0});
}
