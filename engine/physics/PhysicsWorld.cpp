/*
 * Runs a Box2D world behind the engine's components and transforms. Want and MarkDirty only queue
 * work; Step drains the queues in Sync, advances Box2D, copies body poses to the transforms and
 * then delivers the contact messages. The contact callbacks merely record events, because Box2D is
 * locked while it steps and handlers may change the world. Queries run Sync first and so see
 * changes made since the last step. Transform version numbers tell moves made from outside from
 * those the simulation wrote itself.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixtureBuilder.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
constexpr float kToMetres = 1.f / PhysicsWorld::kUnitsPerMetre;
// The default ray distance is infinite; this cap keeps the ray's end point finite.
constexpr float kMaxRayUnits = 1e6f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x * kToMetres, v.y * kToMetres};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x * PhysicsWorld::kUnitsPerMetre, v.y * PhysicsWorld::kUnitsPerMetre};
}
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
// Null for a static body that a collider owns, since Rebuild sets no user data on it.
Rigidbody2D* BodyOf(b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}
bool Receives(GameObject* g) {
    return g && g->alive() && !g->destroying() && g->activeInHierarchy();
}
// Keeps the layer within 0 to 31, fit for a table index and a shift count; 33 becomes 1.
int LayerBit(int layer) {
    return layer & 31;
}

// Collider-local units -> metres in the frame of `body` (a transform with no scale taken, only its pose).
FixtureBuilder::Map RelativeMap(const Transform* body, const Transform* t) {
    // Transforming the origin and both unit points yields the columns of the map, with the scale
    // and rotation from the hierarchy included.
    Vector3 o = t->TransformPoint({0, 0, 0});
    Vector3 ex = t->TransformPoint({1, 0, 0}) - o;
    Vector3 ey = t->TransformPoint({0, 1, 0}) - o;
    Vector3 bp = body->position();
    // The negative angle turns world offsets into the body's frame: for a body rotated by 90
    // degrees, a child 10 units above it lies at (10, 0) before the conversion to metres.
    float rad = -body->rotationZ() * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    auto rot = [&](float x, float y) {
        return b2Vec2{(cs * x - sn * y) * kToMetres, (sn * x + cs * y) * kToMetres};
    };
    b2Vec2 a = rot(ex.x, ex.y), b = rot(ey.x, ey.y), c = rot(o.x - bp.x, o.y - bp.y);
    return {a.x, a.y, b.x, b.y, c.x, c.y};
}
// Enough when collider and body share one pose: only the scale is left to apply, and it scales the
// collider's offset as well.
FixtureBuilder::Map ScaleMap(Vector3 s) {
    return {s.x * kToMetres, 0, 0, s.y * kToMetres, 0, 0};
}
// The tolerance absorbs rounding from recomputing the map in world space; an exact comparison
// could rebuild a child collider again and again while its body moves.
bool SameMap(const FixtureBuilder::Map& m, const float* f) {
    const float v[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    for (int i = 0; i < 6; ++i)
        if (std::fabs(v[i] - f[i]) > 1e-6f) return false;
    return true;
}
void StoreMap(const FixtureBuilder::Map& m, float* f) {
    f[0] = m.a, f[1] = m.b, f[2] = m.c, f[3] = m.d, f[4] = m.tx, f[5] = m.ty;
}
}  // namespace

// ---------------------------------------------------------------- setup

PhysicsWorld& PhysicsWorld::Install(Engine& engine) {
    if (auto* w = engine.GetModule<PhysicsWorld>()) return *w;
    auto* w = engine.AddModule<PhysicsWorld>();
    // Colliders enabled before the world existed found none in OnEnable, so active components are
    // taken in here.
    for (Component* c : engine.components()) {
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* col = dynamic_cast<Collider2D*>(c))
            w->Want(*col);
        else if (auto* rb = dynamic_cast<Rigidbody2D*>(c))
            w->Want(*rb);
    }
    return *w;
}

PhysicsWorld* PhysicsWorld::Current() {
    return Engine::Exists() ? Engine::Get().GetModule<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), life_(std::make_shared<LifeToken>()) {
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    // Bit j of row i tells whether layers i and j collide; at first all pairs do.
    collides_.fill(~0u);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders share this token and check it before they use their world pointer.
    life_->alive = false;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step(float dt) {
    Sync();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    WriteBack();
    // Comes last, so handlers see the transforms this step produced and find Box2D unlocked when
    // they destroy or disable things.
    Dispatch();
}

void PhysicsWorld::Sync() {
    for (size_t i = 0; i < dirtyBodies_.size(); ++i)
        if (Rigidbody2D* rb = dirtyBodies_[i].get()) {
            // Cleared before the work, so that the body can be queued again from here on.
            rb->dirty_ = false;
            EnsureBody(*rb);
        }
    dirtyBodies_.clear();
    // Bodies came first so that colliders find them. Rebuild can reach EnsureBody, which may
    // append to this queue, so the loop goes by index and reads the size again on each turn.
    for (size_t i = 0; i < dirtyColliders_.size(); ++i)
        if (Collider2D* c = dirtyColliders_[i].get()) {
            c->dirty_ = false;
            Rebuild(*c);
        }
    dirtyColliders_.clear();

    // Colliders whose transforms changed: static ones follow, shapes whose scale or place on their body
    // changed are rebuilt.
    rebuildScratch_.clear();
    for (size_t i = 0; i < colliders_.size();) {
        Collider2D* c = colliders_[i].get();
        if (!c) {  // gone without telling us; never expected
            // The last entry fills the gap and is examined next, which is why i does not advance.
            colliders_[i] = colliders_.back();
            if (Collider2D* moved = colliders_[i].get()) moved->index_ = static_cast<int>(i);
            colliders_.pop_back();
            continue;
        }
        ++i;
        GameObject* go = c->gameObject();
        // The layer belongs to the GameObject and set_sharedMaterial queues nothing, so both are
        // compared here. Either can be applied to the existing fixtures without a rebuild.
        if (go->layer() != c->layer_) {
            c->layer_ = go->layer();
            Refilter(*c);
        }
        const PhysicsMaterial2D* m = c->material_.get();
        if (m != c->appliedMaterial_ || (m && m->version() != c->materialVersion_)) ApplyMaterial(*c);

        Transform* t = c->transform();
        uint64_t v = t->version();
        if (v == c->syncedVersion_) continue;
        Rigidbody2D* rb = c->rigidbody_.get();
        // WriteBack records the new version on the body alone, so a collider on the same object
        // must be checked against that one too.
        if (rb && rb->transform() == t && v == rb->syncedVersion_) continue;  // the body moved it
        c->syncedVersion_ = v;
        bool onBodyObject = rb && rb->transform() == t;
        // A new parent can mean a different body above, or none, so the attachment is worked out
        // again. A collider on its body's own object keeps that body whatever the parent.
        if (!onBodyObject && t->parent() != c->builtParent_.get()) {
            rebuildScratch_.push_back(c);
            continue;
        }
        // The shape is stored in body coordinates: moving along with the body leaves the map the
        // same, while moving relative to it calls for a rebuild.
        if (rb && !onBodyObject) {
            if (!SameMap(RelativeMap(rb->transform(), t), c->builtMap_)) rebuildScratch_.push_back(c);
            continue;
        }
        Vector3 s = t->lossyScale();
        if (s.x != c->builtScale_.x || s.y != c->builtScale_.y) {
            rebuildScratch_.push_back(c);
            continue;
        }
        // Position and rotation are not part of a static collider's map, so moving its own body is
        // enough.
        if (c->ownsBody_) c->body_->SetTransform(ToB2(t->position()), t->rotationZ() * Mathf::Deg2Rad);
    }
    // Rebuild removes the collider from colliders_ and appends it again, which would upset the
    // loop above; hence the separate list.
    for (size_t i = 0; i < rebuildScratch_.size(); ++i)
        Rebuild(*rebuildScratch_[i]);
    rebuildScratch_.clear();

    // Bodies whose transforms were moved from outside are teleported.
    for (auto& ref : bodies_) {
        Rigidbody2D* rb = ref.get();
        // The version of a disabled body is not recorded, so a move made meanwhile is picked up
        // once the body is enabled again.
        if (!rb || !rb->body_->IsEnabled()) continue;
        Transform* t = rb->transform();
        uint64_t v = t->version();
        if (v == rb->syncedVersion_) continue;
        rb->syncedVersion_ = v;
        Vector3 p = t->position();
        float a = t->rotationZ();
        rb->lastZ_ = p.z;
        // The version also changes with things the body does not hold, such as z. With the same
        // planar pose there is nothing to teleport.
        if (Vector2(p) == rb->lastPosition_ && a == rb->lastAngle_) continue;
        rb->lastPosition_ = p;
        rb->lastAngle_ = a;
        rb->body_->SetTransform(ToB2(p), a * Mathf::Deg2Rad);
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& ref : bodies_) {
        Rigidbody2D* rb = ref.get();
        if (!rb) continue;
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        Vector2 p = FromB2(b->GetPosition());
        float a = b->GetAngle() * Mathf::Rad2Deg;
        // Compared exactly: a resting body returns the same floats as last time, so its transform
        // and version stay untouched.
        bool moved = p != rb->lastPosition_, turned = a != rb->lastAngle_;
        if (!moved && !turned) continue;
        Transform* t = rb->transform();
        // Box2D knows no z, so the last one seen on the transform is put back.
        if (moved) t->set_position({p.x, p.y, rb->lastZ_});
        if (turned) t->set_rotationZ(a);
        rb->lastPosition_ = p;
        rb->lastAngle_ = a;
        // Read after the setters have changed it; otherwise the next Sync would take this write
        // for a move from outside.
        rb->syncedVersion_ = t->version();
    }
}

// ---------------------------------------------------------------- components

void PhysicsWorld::MarkDirty(Collider2D& c) {
    // The flag limits a collider to one queue entry, however many properties change before the
    // next Sync.
    if (c.dirty_) return;
    c.dirty_ = true;
    dirtyColliders_.emplace_back(&c);
}

void PhysicsWorld::MarkDirty(Rigidbody2D& rb) {
    if (rb.dirty_) return;
    rb.dirty_ = true;
    dirtyBodies_.emplace_back(&rb);
}

// Creates no fixtures yet: they are built in the next Sync, from the size, parent and body the
// collider has by then.
void PhysicsWorld::Want(Collider2D& c) {
    c.world_ = this;
    c.worldLife_ = life_;
    c.wanted_ = true;
    MarkDirty(c);
}

// Takes effect at once, unlike Want. An entry still in the queue does nothing, because Rebuild
// stops at an unwanted collider.
void PhysicsWorld::Unwant(Collider2D& c) {
    c.wanted_ = false;
    DestroyFixtures(c);
}

void PhysicsWorld::Want(Rigidbody2D& rb) {
    rb.world_ = this;
    rb.worldLife_ = life_;
    rb.wanted_ = true;
    MarkDirty(rb);
}

// A deactivated body keeps its state; its contacts end.
void PhysicsWorld::Unwant(Rigidbody2D& rb) {
    rb.wanted_ = false;
    if (rb.body_) rb.body_->SetEnabled(false);
}

// Unlike Unwant, this gives up the Box2D body and its state, and the attached colliders have to
// find a new place.
void PhysicsWorld::Release(Rigidbody2D& rb) {
    rb.wanted_ = false;
    if (!rb.body_) return;
    // Gathered first because DestroyFixtures alters the list being walked, and without duplicates
    // because one collider may own several fixtures.
    std::vector<Collider2D*> attached;
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext())
        if (Collider2D* c = ColliderOf(f); std::find(attached.begin(), attached.end(), c) == attached.end())
            attached.push_back(c);
    for (Collider2D* c : attached) {
        DestroyFixtures(*c);
        if (c->wanted_) MarkDirty(*c);  // it stays: static now, or on a body further up
    }
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    if (rb.index_ >= 0) {
        size_t i = static_cast<size_t>(rb.index_);
        // The last body moves into the freed slot and gets its index: releasing 1 of 0 to 3 puts
        // body 3 at 1. If rb is itself the last, the fix-up writes its own index, so the reset to
        // -1 must follow.
        bodies_[i] = bodies_.back();
        if (Rigidbody2D* moved = bodies_[i].get()) moved->index_ = static_cast<int>(i);
        bodies_.pop_back();
        rb.index_ = -1;
    }
}

void PhysicsWorld::EnsureBody(Rigidbody2D& rb) {
    // An existing body keeps its pose and velocity; only its enabled state is brought into line.
    if (rb.body_) {
        bool enabled = rb.wanted_ && rb.simulated_;
        if (rb.body_->IsEnabled() != enabled) rb.body_->SetEnabled(enabled);
        return;
    }
    if (!rb.wanted_) return;
    Transform* t = rb.transform();
    Vector3 p = t->position();
    float a = t->rotationZ();
    b2BodyDef def;
    def.type = rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
               : rb.bodyType_ == RigidbodyType2D::Static  ? b2_staticBody
                                                          : b2_dynamicBody;
    def.position = ToB2(p);
    def.angle = a * Mathf::Deg2Rad;
    if (def.type != b2_staticBody) {
        def.linearVelocity = ToB2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    }
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.bullet = rb.detection_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = !rb.asleep_ && rb.sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.enabled = rb.simulated_;
    // BodyOf reads this back in the contact callbacks, so the body must be destroyed before the
    // component's memory goes.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.index_ = static_cast<int>(bodies_.size());
    bodies_.emplace_back(&rb);
    rb.lastPosition_ = p;
    rb.lastAngle_ = a;
    rb.lastZ_ = p.z;
    rb.syncedVersion_ = t->version();
    rb.ApplyMass();
    // A force held over from before the body existed is applied once to a dynamic body and dropped
    // for the other types.
    if (rb.pendingForce_ != Vector2{} && def.type == b2_dynamicBody)
        rb.body_->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
    rb.pendingForce_ = {};
    // Colliders below that were built before the body (static, or on a body further up) move onto it.
    for (Collider2D* c : rb.gameObject()->GetComponentsInChildren<Collider2D>())
        if (c->wanted_ && c->rigidbody_.get() != &rb &&
            c->gameObject()->GetComponentInParent<Rigidbody2D>() == &rb)
            MarkDirty(*c);
}

void PhysicsWorld::Rebuild(Collider2D& c) {
    DestroyFixtures(c);
    // This is where a collider disabled after being queued drops out.
    if (!c.wanted_ || !c.alive()) return;
    GameObject* go = c.gameObject();
    Transform* t = c.transform();
    Rigidbody2D* rb = go->GetComponentInParent<Rigidbody2D>();
    // A switched-off body takes on no colliders, and the search does not go on further up: the
    // collider becomes static.
    if (rb && !rb->wanted_) rb = nullptr;
    // The body may not have been created yet, so it is made now if it is missing.
    if (rb) EnsureBody(*rb);
    if (rb && !rb->body_) rb = nullptr;

    FixtureBuilder::Map map;
    Vector3 scale = t->lossyScale();
    if (rb) {
        c.body_ = rb->body_;
        c.ownsBody_ = false;
        map = rb->transform() == t ? ScaleMap(scale) : RelativeMap(rb->transform(), t);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t->position());
        def.angle = t->rotationZ() * Mathf::Deg2Rad;
        c.body_ = world_->CreateBody(&def);
        c.ownsBody_ = true;
        map = ScaleMap(scale);
    }
    // From here on, the inputs of this build are recorded; Sync compares against them to notice a
    // change.
    c.rigidbody_ = rb;
    c.builtParent_ = t->parent();
    c.syncedVersion_ = t->version();
    c.builtScale_ = scale;
    StoreMap(map, c.builtMap_);
    c.layer_ = go->layer();
    c.appliedMaterial_ = c.material_.get();
    c.materialVersion_ = c.material_ ? c.material_->version() : 0;

    b2FixtureDef proto;
    proto.friction = c.material_ ? c.material_->friction() : PhysicsMaterial2D::kDefaultFriction;
    proto.restitution = c.material_ ? c.material_->bounciness() : PhysicsMaterial2D::kDefaultBounciness;
    // Box2D compares the threshold with a speed in metres per second, hence the conversion from
    // units.
    proto.restitutionThreshold = kRestitutionThreshold * kToMetres;
    proto.density = 0;  // mass is set on the body
    proto.isSensor = c.isTrigger_;
    proto.filter.groupIndex = static_cast<int16>(LayerBit(c.layer_));
    proto.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    FixtureBuilder builder(c.body_, proto, map, c.fixtures_);
    c.BuildShapes(builder);

    // Listed even if the shape was too small for any fixture, so a later change of scale still
    // leads to a rebuild.
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.emplace_back(&c);
    if (rb && !c.fixtures_.empty()) {
        rb->ApplyMass();
        // Woken so that a sleeping body responds to its new shape.
        if (rb->body_->GetType() == b2_dynamicBody) rb->body_->SetAwake(true);
    }
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    // Destroying fixtures makes Box2D call EndContact for touching contacts, which queues the exit
    // events. A second call finds no body and an index of -1, and changes nothing.
    if (c.body_) {
        if (c.ownsBody_) {
            world_->DestroyBody(c.body_);
        } else {
            for (b2Fixture* f : c.fixtures_)
                c.body_->DestroyFixture(f);
            // DestroyFixture recomputes the body's mass from the fixture densities, which are zero
            // here, so the body's own mass must be applied again.
            if (Rigidbody2D* rb = c.rigidbody_.get(); rb && rb->body_ == c.body_) rb->ApplyMass();
        }
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.rigidbody_.reset();
    if (c.index_ >= 0) {
        size_t i = static_cast<size_t>(c.index_);
        colliders_[i] = colliders_.back();
        if (Collider2D* moved = colliders_[i].get()) moved->index_ = static_cast<int>(i);
        colliders_.pop_back();
        c.index_ = -1;
    }
}

void PhysicsWorld::ApplyMaterial(Collider2D& c) {
    const PhysicsMaterial2D* m = c.material_.get();
    c.appliedMaterial_ = m;
    c.materialVersion_ = m ? m->version() : 0;
    float friction = m ? m->friction() : PhysicsMaterial2D::kDefaultFriction;
    float bounce = m ? m->bounciness() : PhysicsMaterial2D::kDefaultBounciness;
    for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(friction);
        f->SetRestitution(bounce);
    }
    if (!c.body_) return;
    // A Box2D contact takes its friction and restitution when it is created, so existing ones must
    // be reset. The list covers the whole body, hence the check for this collider.
    for (b2ContactEdge* e = c.body_->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        if (ColliderOf(k->GetFixtureA()) == &c || ColliderOf(k->GetFixtureB()) == &c) {
            k->ResetFriction();
            k->ResetRestitution();
        }
    }
}

void PhysicsWorld::Refilter(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) {
        b2Filter filter = f->GetFilterData();
        filter.groupIndex = static_cast<int16>(LayerBit(c.layer_));
        f->SetFilterData(filter);  // refilters its contacts too
    }
}

void PhysicsWorld::OnObjectDestroyed(GameObject* obj) {
    for (auto& comp : obj->components())
        OnComponentDestroyed(comp.get());
}

void PhysicsWorld::OnComponentDestroyed(Component* c) {
    if (auto* col = dynamic_cast<Collider2D*>(c)) {
        // A collider that this world never took in has nothing here to give up.
        if (col->world_ == this) Unwant(*col);
    } else if (auto* rb = dynamic_cast<Rigidbody2D*>(c)) {
        if (rb->world_ == this) Release(*rb);
    }
}

// ---------------------------------------------------------------- contacts

// The layer rides in the fixture's group index, which nothing else reads: no trip to the collider.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // LayerBit has kept both values within 0 to 31, and the table is symmetric, so the order of a
    // and b does not matter.
    int la = a->GetFilterData().groupIndex, lb = b->GetFilterData().groupIndex;
    return (collides_[static_cast<size_t>(la)] >> lb) & 1u;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    // Ordered by address so that (a, b) and (b, a) share one counter; std::less gives a total
    // order even for unrelated pointers.
    PairKey key = std::less<const Collider2D*>()(ca, cb) ? PairKey{ca, cb} : PairKey{cb, ca};
    if (touching_[key]++ > 0) return;  // another fixture of the same two colliders already touches
    ContactEvent ev;
    ev.a = ca;
    ev.b = cb;
    ev.bodyA = BodyOf(fa->GetBody());
    ev.bodyB = BodyOf(fb->GetBody());
    ev.enter = true;
    ev.trigger = fa->IsSensor() || fb->IsSensor();
    if (!ev.trigger) {
        // Copied now, since the contact may have changed or gone by the time the event is
        // delivered.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        ev.count = contact->GetManifold()->pointCount;
        ev.normal = wm.normal;
        for (int i = 0; i < ev.count; ++i) {
            ev.points[static_cast<size_t>(i)] = wm.points[i];
            ev.separations[static_cast<size_t>(i)] = wm.separations[i];
        }
    }
    events_.push_back(std::move(ev));
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* ca = ColliderOf(fa);
    Collider2D* cb = ColliderOf(fb);
    PairKey key = std::less<const Collider2D*>()(ca, cb) ? PairKey{ca, cb} : PairKey{cb, ca};
    auto it = touching_.find(key);
    if (it == touching_.end()) return;
    // With two fixture pairs touching, the first end leaves 1 and reports nothing; the second
    // reaches 0 and queues the exit.
    if (--it->second > 0) return;
    touching_.erase(it);
    ContactEvent ev;
    ev.a = ca;
    ev.b = cb;
    ev.bodyA = BodyOf(fa->GetBody());
    ev.bodyB = BodyOf(fb->GetBody());
    ev.enter = false;
    ev.trigger = fa->IsSensor() || fb->IsSensor();
    // Contacts can also end outside a step, as when a collider is disabled; such an exit waits for
    // the next Dispatch.
    events_.push_back(std::move(ev));
}

void PhysicsWorld::Dispatch() {
    // Handlers may end more contacts (switching colliders off, destroying objects): those are delivered in
    // the same pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Moved out of the vector because handlers may add events, and growth would leave a
        // reference to the element dangling.
        ContactEvent ev = std::move(events_[i]);
        Deliver(ev);
    }
    events_.clear();
}

void PhysicsWorld::Deliver(const ContactEvent& ev) {
    if (!ev.a.get() || !ev.b.get()) return;
    Rigidbody2D* ra = ev.bodyA.get();
    Rigidbody2D* rb = ev.bodyB.get();
    // Read once before any handler runs, so both sides get opposite values: with va (3, 0) and vb
    // (1, 0), a receives (-2, 0) and b receives (2, 0).
    Vector2 va = ra ? ra->velocity() : Vector2{};
    Vector2 vb = rb ? rb->velocity() : Vector2{};
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider2D>& self = side == 0 ? ev.a : ev.b;
        const Ref<Collider2D>& other = side == 0 ? ev.b : ev.a;
        // Handlers on the first side may have destroyed either collider, in which case the second
        // side hears nothing.
        if (!self.get() || !other.get()) return;
        const Ref<Rigidbody2D>& selfBody = side == 0 ? ev.bodyA : ev.bodyB;
        // Held as Refs because a handler on the collider's object may destroy the body's object
        // before its turn comes.
        Ref<GameObject> own = self->gameObject();
        Ref<GameObject> bodyObj = selfBody.get() ? selfBody->gameObject() : nullptr;
        // When the collider sits on its body's own object, that object is told only once.
        if (bodyObj.get() == own.get()) bodyObj.reset();
        if (ev.trigger) {
            Send(own.get(), ev, nullptr, other);
            Send(bodyObj.get(), ev, nullptr, other);
            continue;
        }
        Collision2D col;
        col.collider_ = other;
        col.otherCollider_ = self;
        col.rigidbody_ = side == 0 ? ev.bodyB : ev.bodyA;
        col.otherRigidbody_ = selfBody;
        col.relativeVelocity_ = side == 0 ? vb - va : va - vb;
        if (ev.enter) {
            // Box2D's normal points from A to B, so it is flipped when a is the receiver: (0, 1)
            // becomes (0, -1).
            float sign = side == 0 ? -1.f : 1.f;  // toward the receiver
            Vector2 n{ev.normal.x * sign, ev.normal.y * sign};
            col.count_ = ev.count;
            for (size_t i = 0; i < static_cast<size_t>(ev.count); ++i)
                col.points_[i] = ContactPoint2D(FromB2(ev.points[i]), n, ev.separations[i] * kUnitsPerMetre);
        }
        Send(own.get(), ev, &col, other);
        Send(bodyObj.get(), ev, &col, other);
    }
}

// Every component of the object hears it, enabled or not. Handlers may add, remove or destroy components
// and objects as they go.
void PhysicsWorld::Send(GameObject* obj, const ContactEvent& ev, const Collision2D* collision,
                        const Ref<Collider2D>& other) {
    // An object that is inactive by now is skipped, so after a deactivation the exit can still
    // reach the other side alone.
    if (!Receives(obj)) return;
    Ref<GameObject> alive = obj;
    const auto& comps = obj->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // Fetched again for each component, because the previous handler may have destroyed the
        // other collider.
        Collider2D* o = other.get();
        if (!o) return;
        if (collision) {
            if (ev.enter)
                c->OnCollisionEnter2D(*collision);
            else
                c->OnCollisionExit2D(*collision);
        } else {
            if (ev.enter)
                c->OnTriggerEnter2D(*o);
            else
                c->OnTriggerExit2D(*o);
        }
        // comps refers to a list inside the object and must not be read once the object is gone.
        if (!alive.get()) return;
    }
}

// ---------------------------------------------------------------- settings and queries

Vector2 PhysicsWorld::gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld::set_gravity(Vector2 g) {
    world_->SetGravity(ToB2(g));
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Debug::LogError("IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    // Both rows are written to keep the table symmetric: ignoring layers 3 and 8 clears bit 8 of
    // row 3 and bit 3 of row 8.
    auto i = static_cast<size_t>(layer1), j = static_cast<size_t>(layer2);
    if (ignore) {
        collides_[i] &= ~(1u << j);
        collides_[j] &= ~(1u << i);
    } else {
        collides_[i] |= 1u << j;
        collides_[j] |= 1u << i;
    }
    // Box2D does not consult the filter again by itself for contacts it already has, so they are
    // flagged through their fixtures.
    for (auto& ref : colliders_)
        if (Collider2D* c = ref.get()) Refilter(*c);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !((collides_[static_cast<size_t>(layer1)] >> layer2) & 1u);
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, int layerMask) {
    Sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // Box2D reports fixtures by bounding box, so the exact shape is tested here. Returning
            // true goes on with the search, false ends it at the first match.
            if (!((mask >> LayerBit(c->layer_)) & 1u) || !f->GetBody()->IsEnabled() || !f->TestPoint(p))
                return true;
            found = c;
            return false;
        }
    } q;
    q.p = ToB2(point);
    q.mask = static_cast<uint32_t>(layerMask);
    b2AABB box;
    // The tiny box only collects candidates from the tree; TestPoint decides.
    box.lowerBound = q.p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = q.p + b2Vec2(b2_epsilon, b2_epsilon);
    world_->QueryAABB(&q, box);
    return q.found;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    Vector2 dir = direction.normalized();
    // Box2D asserts on a ray of zero length. The negated comparison also turns away a NaN
    // distance.
    if (dir == Vector2{} || !(distance > 0)) return hit;
    Sync();
    float length = std::min(distance, kMaxRayUnits);
    struct Ray : b2RayCastCallback {
        uint32_t mask;
        Collider2D* found = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            Collider2D* c = ColliderOf(f);
            // A result of -1 makes Box2D pass over this fixture and leave the ray as it is.
            if (!((mask >> LayerBit(c->layer_)) & 1u)) return -1;
            found = c;
            point = p;
            normal = n;
            fraction = frac;
            // Clips the ray at this hit, so later reports can only be nearer and the last one
            // stored is the nearest.
            return frac;
        }
    } r;
    r.mask = static_cast<uint32_t>(layerMask);
    b2Vec2 p1 = ToB2(origin), p2 = ToB2(origin + dir * length);
    world_->RayCast(&r, p1, p2);
    if (!r.found) return hit;
    hit.collider_ = r.found;
    hit.point_ = FromB2(r.point);
    // A normal is a direction, so it is not scaled to units.
    hit.normal_ = {r.normal.x, r.normal.y};
    hit.fraction_ = r.fraction;
    // Over a length of 200, a fraction of 0.25 gives 50. For an infinite distance the fraction
    // refers to kMaxRayUnits.
    hit.distance_ = r.fraction * length;
    return hit;
}

}  // namespace eng
