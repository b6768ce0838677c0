/*
 * Ties a collider to the physics world: enabling hands it over, disabling or destroying withdraws
 * it, and shape setters queue a rebuild.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    if (PhysicsWorld* w = world()) w->Unwant(*this);
}

// The token is shared with the world and outlives it, so a collider that lasts longer gets null
// here, not a dangling pointer.
PhysicsWorld* Collider2D::world() const {
    return worldLife_ && worldLife_->alive ? world_ : nullptr;
}

void Collider2D::set_offset(Vector2 o) {
    offset_ = o;
    ShapeChanged();
}

void Collider2D::set_isTrigger(bool t) {
    if (isTrigger_ == t) return;
    isTrigger_ = t;
    ShapeChanged();
}

// Queues no rebuild: the world's Sync notices the new material and updates the existing fixtures.
void Collider2D::set_sharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material_ = std::move(m);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (Rigidbody2D* rb = rigidbody_.get()) return rb;
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

void Collider2D::ShapeChanged() {
    PhysicsWorld* w = world();
    if (w && wanted_) w->MarkDirty(*this);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Want(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* w = world()) w->Unwant(*this);
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* w = world()) w->Unwant(*this);
}

}  // namespace eng
