/*
 * Looks up a hit's rigidbody and transform through its collider reference on each call, giving
 * null once that reference yields none.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider_.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider_.get();
    return c ? c->transform() : nullptr;
}

}  // namespace eng
