/*
 * Spawns the chocolate particle at the first contact point when the ball hits something other than
 * a wall. Nothing appears without a contact point or a particle path.
 */
#include "characters/ChocoBallCtrl.h"

#include <string_view>

#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "play/GameMgr.h"

// A null object counts as no wall.
bool ChocoBallCtrl::isWall(const eng::GameObject* obj) {
    if (!obj) return false;
    return PlayNames::IsWall(obj->name());
}

void ChocoBallCtrl::OnCollisionEnter2D(const eng::Collision2D& contact) {
    if (isWall(contact.gameObject()) || contact.contactCount() == 0) return;
    AniMgr* ani = GameMgr::Instance()->AniMgr();
    if (!ani || ani->objChocoParticle.path.empty()) return;
    const eng::Vector2 p = contact.GetContact(0).point();
    eng::Resources::Instantiate(ani->objChocoParticle, eng::Vector3{p.x, p.y, 0});
}
