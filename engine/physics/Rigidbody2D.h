#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;

namespace eng {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

// A body that moves its object: the colliders at and below the object move with it. Its transform is
// written after every step; moving the transform moves the body. Mass is set, never taken from the shapes.
// Every property may be set before the body exists (while a scene is built); it is applied when it does.
class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void set_bodyType(RigidbodyType2D t);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void set_isKinematic(bool k) { set_bodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    float mass() const { return mass_; }
    void set_mass(float m);
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float g);
    float drag() const { return drag_; }
    void set_drag(float d);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float d);
    // Units per second.
    Vector2 velocity() const;
    void set_velocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void set_angularVelocity(float degPerSecond);
    // Continuous keeps fast bodies from passing through other moving bodies too.
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void set_collisionDetectionMode(CollisionDetectionMode2D m);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void set_sleepMode(RigidbodySleepMode2D m);
    // A body that is not simulated has no contacts and does not move.
    bool simulated() const { return simulated_; }
    void set_simulated(bool s);

    // Force: a velocity change of force x step / mass at the next step. Impulse: impulse / mass, now.
    // Only dynamic bodies take either.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Stops the body (velocity and pending force cleared) until something wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class Collider2D;
    PhysicsWorld* world() const;
    void ApplyMass();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    bool simulated_ = true;
    // Kept while there is no body.
    Vector2 velocity_;
    float angularVelocity_ = 0;
    Vector2 pendingForce_;
    bool asleep_ = false;

    // World state, kept by PhysicsWorld.
    PhysicsWorld* world_ = nullptr;
    std::shared_ptr<LifeToken> worldLife_;
    bool wanted_ = false;
    bool dirty_ = false;
    int index_ = -1;
    b2Body* body_ = nullptr;
    uint64_t syncedVersion_ = 0;
    Vector2 lastPosition_;  // world units, as last written or read
    float lastAngle_ = 0;   // degrees
    float lastZ_ = 0;
};

}  // namespace eng
