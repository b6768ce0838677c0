#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;

// The nearest collider that a ray met; false when it met none.
struct RaycastHit2D {
    Collider2D* collider() const { return collider_.get(); }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    Vector2 point() const { return point_; }
    Vector2 normal() const { return normal_; }
    float distance() const { return distance_; }
    // Of the way from the origin to origin + direction x distance.
    float fraction() const { return fraction_; }
    explicit operator bool() const { return collider_.get() != nullptr; }

  private:
    friend class PhysicsWorld;
    Ref<Collider2D> collider_;
    Vector2 point_;
    Vector2 normal_;
    float distance_ = 0;
    float fraction_ = 0;
};

}  // namespace eng
