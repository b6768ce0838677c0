/*
 * Holds a body's settings and motion state and passes them to its Box2D body when there is one.
 * Setters store the value and then forward it; the velocity getters read the live body and fall
 * back on the stored copy. Access to the body is guarded by world(), which yields null once the
 * world has gone. Game units and degrees become metres and radians at this border.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
constexpr float kToMetres = 1.f / PhysicsWorld::kUnitsPerMetre;

b2Vec2 ToB2(Vector2 v) {
    return {v.x * kToMetres, v.y * kToMetres};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x * PhysicsWorld::kUnitsPerMetre, v.y * PhysicsWorld::kUnitsPerMetre};
}
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    if (PhysicsWorld* w = world()) w->Release(*this);
}

PhysicsWorld* Rigidbody2D::world() const {
    // The shared token can outlive the world, so its flag stays readable when world_ no longer
    // points at anything. Test this before touching body_.
    return worldLife_ && worldLife_->alive ? world_ : nullptr;
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Want(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* w = world()) w->Unwant(*this);
}

void Rigidbody2D::OnDestroy() {
    if (PhysicsWorld* w = world()) w->Release(*this);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D t) {
    if (bodyType_ == t) return;
    bodyType_ = t;
    if (!world() || !body_) return;
    // SetType makes Box2D recompute the mass from the fixtures, so the set mass must be applied
    // again afterwards.
    body_->SetType(ToB2(t));
    ApplyMass();
}

void Rigidbody2D::set_mass(float m) {
    // Kept above zero because AddForce divides by it.
    mass_ = std::max(m, 1e-4f);
    ApplyMass();
}

void Rigidbody2D::set_gravityScale(float g) {
    gravityScale_ = g;
    if (world() && body_) body_->SetGravityScale(g);
}

void Rigidbody2D::set_drag(float d) {
    drag_ = d;
    if (world() && body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::set_angularDrag(float d) {
    angularDrag_ = d;
    if (world() && body_) body_->SetAngularDamping(d);
}

Vector2 Rigidbody2D::velocity() const {
    return world() && body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::set_velocity(Vector2 v) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    velocity_ = v;
    if (v != Vector2{}) asleep_ = false;
    if (world() && body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return world() && body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degPerSecond) {
    if (bodyType_ == RigidbodyType2D::Static) return;
    angularVelocity_ = degPerSecond;
    if (world() && body_) body_->SetAngularVelocity(degPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::set_collisionDetectionMode(CollisionDetectionMode2D m) {
    detection_ = m;
    if (world() && body_) body_->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::set_sleepMode(RigidbodySleepMode2D m) {
    sleepMode_ = m;
    if (world() && body_) body_->SetSleepingAllowed(m != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::set_simulated(bool s) {
    simulated_ = s;
    // Both flags must hold: setting simulated alone does not enable a body that is not wanted.
    if (world() && body_) body_->SetEnabled(s && wanted_);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    b2Body* b = world() ? body_ : nullptr;
    if (mode == ForceMode2D::Force) {
        if (b) {
            b->ApplyForceToCenter(ToB2(force), true);
        } else {
            // Held as a force, since turning it into velocity needs the step length, which is not
            // known here.
            pendingForce_ += force;
            asleep_ = false;
        }
    } else {
        if (b) {
            b->ApplyLinearImpulseToCenter(ToB2(force), true);
        } else {
            // An impulse needs no step length: 10 on a mass of 2 adds 5 units per second.
            velocity_ += force / mass_;
            asleep_ = false;
        }
    }
}

void Rigidbody2D::Sleep() {
    velocity_ = {};
    angularVelocity_ = 0;
    pendingForce_ = {};
    asleep_ = true;
    if (world() && body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    asleep_ = false;
    if (world() && body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    if (world() && body_) return !body_->IsAwake();
    return asleep_;
}

// Mass is the one set; the spread of it (centre, inertia) comes from the shapes.
void Rigidbody2D::ApplyMass() {
    if (!world() || !body_ || body_->GetType() != b2_dynamicBody) return;
    float area = 0, inertia = 0;
    b2Vec2 centre(0, 0);
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        // Density 1 makes the mass equal the area; md.I is taken about the body's origin.
        f->GetShape()->ComputeMass(&md, 1.f);
        area += md.mass;
        centre += md.mass * md.center;
        inertia += md.I;
    }
    b2MassData out;
    out.mass = mass_;
    out.center.SetZero();
    out.I = 0;
    if (area > 0) {
        centre *= 1.f / area;
        // Shifts the inertia to the common centre, then scales it from area to mass: area 2,
        // centre (3, 0), inertia 20 and mass 4 give (20 - 2 x 9) x 4 / 2 = 4.
        float aboutCentre = (inertia - area * b2Dot(centre, centre)) * (mass_ / area);
        if (aboutCentre > 0) {
            out.center = centre;
            // SetMassData expects inertia about the body's origin, so the shift is added back: 4 +
            // 4 x 9 = 40.
            out.I = aboutCentre + mass_ * b2Dot(centre, centre);
        }
    }
    body_->SetMassData(&out);
}

}  // namespace eng
