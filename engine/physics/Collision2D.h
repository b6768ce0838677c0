#pragma once
#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactPoint2D.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// What a receiver learns of a contact, seen from its side: collider() and rigidbody() are the other
// object's, otherCollider() and otherRigidbody() its own. Valid for the duration of the call.
struct Collision2D {
    Collider2D* collider() const { return collider_.get(); }
    Collider2D* otherCollider() const { return otherCollider_.get(); }
    Rigidbody2D* rigidbody() const { return rigidbody_.get(); }
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_.get(); }
    // The other object: its rigidbody's object when it has one, else its collider's.
    GameObject* gameObject() const;
    Transform* transform() const;
    // The other body's velocity minus the receiver's, after the step, in units per second.
    Vector2 relativeVelocity() const { return relativeVelocity_; }
    // Empty for an exit.
    std::span<const ContactPoint2D> contacts() const { return {points_.data(), static_cast<size_t>(count_)}; }
    int contactCount() const { return count_; }
    ContactPoint2D GetContact(int i) const { return points_[static_cast<size_t>(i)]; }

  private:
    friend class PhysicsWorld;
    Ref<Collider2D> collider_;
    Ref<Collider2D> otherCollider_;
    Ref<Rigidbody2D> rigidbody_;
    Ref<Rigidbody2D> otherRigidbody_;
    Vector2 relativeVelocity_;
    std::array<ContactPoint2D, 2> points_{};
    int count_ = 0;
};

}  // namespace eng
