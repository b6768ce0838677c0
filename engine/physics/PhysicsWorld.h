#pragma once
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
struct Collision2D;

// The 2D physics of the engine over Box2D. Game units go in and out; inside, 100 units are one metre, since
// Box2D caps travel at 2 m a step. Each fixed step: transforms that moved are carried to their bodies, the
// world steps, bodies write their transforms back, then the contacts of the step are handed to every
// component of both objects (and of a child collider's rigidbody object), skipping objects that were
// destroyed or deactivated meanwhile.
class PhysicsWorld : public EngineModule, private b2ContactListener, private b2ContactFilter {
  public:
    static constexpr float kUnitsPerMetre = 100.f;
    // Bounces below 1 unit per second are treated as inelastic (Box2D's own default, 1 m/s, would stop
    // slow balls dead on the walls).
    static constexpr float kRestitutionThreshold = 1.f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Adds the world to the engine once and takes in the colliders and bodies already enabled.
    static PhysicsWorld& Install(Engine& engine);
    // The world of the running engine, or null.
    static PhysicsWorld* Current();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override { Step(dt); }
    // One step of dt seconds: sync, simulate, write back, dispatch the contacts.
    void Step(float dt);
    // Builds what changed and carries moved transforms to their bodies (done before every step and query).
    void Sync();

    void OnObjectDestroyed(GameObject* obj) override;
    void OnComponentDestroyed(Component* c) override;

    Vector2 gravity() const;
    void set_gravity(Vector2 g);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    Collider2D* OverlapPoint(Vector2 point, int layerMask);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);

    // The Box2D world itself, for measurements and tests.
    b2World& box2d() { return *world_; }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct ContactEvent {
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        bool enter = true;
        bool trigger = false;
        int count = 0;
        std::array<b2Vec2, 2> points{};
        std::array<float, 2> separations{};
        b2Vec2 normal{0, 0};  // from a toward b
    };
    struct PairKey {
        const Collider2D* a;
        const Collider2D* b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            auto x = reinterpret_cast<uintptr_t>(k.a), y = reinterpret_cast<uintptr_t>(k.b);
            return std::hash<uintptr_t>()(x * 0x9E3779B97F4A7C15ull ^ y);
        }
    };

    // b2ContactListener / b2ContactFilter
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    // Called by the components.
    void Want(Collider2D& c);
    void Unwant(Collider2D& c);
    void Want(Rigidbody2D& rb);
    void Unwant(Rigidbody2D& rb);
    void Release(Rigidbody2D& rb);
    void MarkDirty(Collider2D& c);
    void MarkDirty(Rigidbody2D& rb);

    void EnsureBody(Rigidbody2D& rb);
    void Rebuild(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void ApplyMaterial(Collider2D& c);
    void Refilter(Collider2D& c);
    void WriteBack();
    void Dispatch();
    void Deliver(const ContactEvent& ev);
    void Send(GameObject* obj, const ContactEvent& ev, const Collision2D* collision,
              const Ref<Collider2D>& other);

    std::unique_ptr<b2World> world_;
    std::shared_ptr<LifeToken> life_;
    std::vector<Ref<Collider2D>> colliders_;  // built
    std::vector<Ref<Rigidbody2D>> bodies_;    // with a Box2D body
    std::vector<Ref<Collider2D>> dirtyColliders_;
    std::vector<Ref<Rigidbody2D>> dirtyBodies_;
    std::vector<Collider2D*> rebuildScratch_;
    std::vector<ContactEvent> events_;
    std::unordered_map<PairKey, int, PairHash> touching_;
    std::array<uint32_t, 32> collides_{};  // bit j of entry i: layers i and j collide
};

}  // namespace eng
