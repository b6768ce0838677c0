/*
 * Forwards settings and queries to the running engine's physics world, looked up afresh on each
 * call. While no world is installed, the getters and queries return zero gravity, false, null or
 * an empty hit, and the setters do nothing, so a gravity set that early is lost and not kept for
 * later.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

Vector2 Physics2D::gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->gravity() : Vector2{};
}

void Physics2D::set_gravity(Vector2 g) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->set_gravity(g);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->OverlapPoint(point, layerMask) : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

}  // namespace eng
