/*
 * Shared scene kit for the physics tests: a fixture that installs a physics world into a harness
 * engine, builders for blocks, balls and walled boxes, and a component that records contact
 * messages. Builders return plain GameObject pointers, to which tests add listeners and velocities
 * before stepping. Time advances either through FixedStep, which runs the physics alone, or
 * through the harness, which runs whole frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/test/Harness.h"

namespace physics_test {

using namespace eng;

// Notes every contact message its object receives.
struct ContactLog : Component {
    struct Entry {
        std::string what;  // "enter", "exit", "trigger-enter", "trigger-exit"
        // The object named by the message: the body's object for a collision, the collider's own
        // object for a trigger.
        Ref<GameObject> other;
        Vector2 otherVelocity;  // the other body's velocity when the message came
        Vector2 relativeVelocity;
        Vector2 normal;
        Vector2 point;
        int contactCount = 0;
    };
    std::vector<Entry> entries;

    // Counts exact matches, so "enter" does not include "trigger-enter". An unknown name gives 0
    // rather than an error.
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : entries)
            n += e.what == what;
        return n;
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("enter", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("trigger-enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("trigger-exit", other); }

  private:
    // A trigger message brings only the other collider, so velocities, normal and point keep their
    // defaults.
    void Note(const char* what, Collider2D& other) {
        Entry e;
        e.what = what;
        e.other = other.gameObject();
        entries.push_back(e);
    }
    void Note(const char* what, const Collision2D& c) {
        Entry e;
        e.what = what;
        e.other = c.gameObject();
        // A collider without a Rigidbody2D, such as a plain block, has no velocity to read. The
        // value is copied now because the body may have changed by the time a test looks.
        if (c.rigidbody()) e.otherVelocity = c.rigidbody()->velocity();
        e.relativeVelocity = c.relativeVelocity();
        e.contactCount = c.contactCount();
        // A message may come with no contact points. Normal and point then stay at their defaults,
        // and contactCount tells the two cases apart.
        if (c.contactCount() > 0) {
            e.normal = c.GetContact(0).normal();
            e.point = c.GetContact(0).point();
        }
        entries.push_back(e);
    }
};

inline std::shared_ptr<PhysicsMaterial2D> Bouncy() {
    return std::make_shared<PhysicsMaterial2D>("bouncy", 1.f, 0.f);
}

// Adds no Rigidbody2D, so the block stays where its transform puts it unless a test adds a body.
inline GameObject* MakeBlock(const std::string& name, Vector2 pos, Vector2 size,
                             std::shared_ptr<PhysicsMaterial2D> mat = Bouncy(), bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position(pos);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->set_size(size);
    box->set_sharedMaterial(std::move(mat));
    box->set_isTrigger(trigger);
    return g;
}

// Without gravity and angular drag, a ball keeps a straight path at constant speed until it hits
// something, which the tests' step-by-step arithmetic relies on. Continuous detection stops fast
// balls from jumping over thin colliders.
inline GameObject* MakeBall(const std::string& name, Vector2 pos, float radius = 12.f,
                            std::shared_ptr<PhysicsMaterial2D> mat = Bouncy()) {
    GameObject* g = GameObject::Create(name);
    g->transform()->set_position(pos);
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->set_gravityScale(0);
    rb->set_angularDrag(0);
    rb->set_collisionDetectionMode(CollisionDetectionMode2D::Continuous);
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->set_radius(radius);
    circle->set_sharedMaterial(std::move(mat));
    return g;
}

// Four walls, 50 thick, around an inner box of w x h centred on the origin.
inline void MakeBox(float w, float h, std::shared_ptr<PhysicsMaterial2D> mat = Bouncy()) {
    const float t = 50;
    // For w = 700 the centre is at -375 and the inner face at -350. The extra 2 * t in length
    // makes the walls overlap at the corners, leaving no gap there. All four walls share one
    // material.
    MakeBlock("LeftWall", {-w / 2 - t / 2, 0}, {t, h + 2 * t}, mat);
    MakeBlock("RightWall", {w / 2 + t / 2, 0}, {t, h + 2 * t}, mat);
    MakeBlock("TopWall", {0, h / 2 + t / 2}, {w + 2 * t, t}, mat);
    MakeBlock("BottomWall", {0, -h / 2 - t / 2}, {w + 2 * t, t}, mat);
}

class PhysicsTest : public ::testing::Test {
  protected:
    test::Harness h;
    // Must stay below h: members are initialised in declaration order, and this one needs the
    // engine that h holds.
    PhysicsWorld& world = PhysicsWorld::Install(h.engine());

    // Exactly one fixed step, as the frame loop runs it.
    void FixedStep(int n = 1) {
        // Does not run the rest of the frame, so a pending Destroy is not carried out. Tests that
        // need it call h.Step.
        for (int i = 0; i < n; ++i)
            world.Step(h.engine().clock().fixedDeltaTime);
    }
};

}  // namespace physics_test
