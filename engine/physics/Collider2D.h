#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

// Base of the 2D colliders. A collider joins the body of the nearest Rigidbody2D at or above its object;
// without one it is a static body that follows its object's transform. It takes part while its object is
// active and it is enabled; switched off and on it starts its contacts afresh.
class Collider2D : public Component {
  public:
    Collider2D();
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 o);
    // A trigger reports overlaps and never pushes.
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool t);
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void set_sharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);
    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Hands the shapes to the builder, in local units.
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    // A shape property changed: the fixtures are rebuilt before the next step or query.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world() const;

    Vector2 offset_;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial2D> material_;

    // World state, kept by PhysicsWorld.
    PhysicsWorld* world_ = nullptr;
    std::shared_ptr<LifeToken> worldLife_;
    bool wanted_ = false;  // between OnEnable and OnDisable
    bool dirty_ = false;   // queued for a rebuild
    int index_ = -1;       // place in the world's list of built colliders
    std::vector<b2Fixture*> fixtures_;
    b2Body* body_ = nullptr;  // the body holding the fixtures
    bool ownsBody_ = false;   // a static body of its own
    Ref<Rigidbody2D> rigidbody_;
    Ref<Transform> builtParent_;
    uint64_t syncedVersion_ = 0;
    Vector3 builtScale_;
    float builtMap_[6] = {};  // local units -> body metres, for colliders below their body's object
    int layer_ = 0;
    uint32_t materialVersion_ = 0;
    const PhysicsMaterial2D* appliedMaterial_ = nullptr;
};

}  // namespace eng
