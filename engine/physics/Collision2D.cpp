/*
 * Resolves the other party of a contact through weak references, so the result is null once both
 * its rigidbody and its collider are gone.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

GameObject* Collision2D::gameObject() const {
    if (Rigidbody2D* rb = rigidbody_.get()) return rb->gameObject();
    if (Collider2D* c = collider_.get()) return c->gameObject();
    return nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* g = gameObject();
    return g ? g->transform() : nullptr;
}

}  // namespace eng
