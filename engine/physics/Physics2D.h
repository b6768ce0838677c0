#pragma once
#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;

// Settings and queries of the physics world of the running engine (none installed: defaults, no hits).
class Physics2D {
  public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    // Units per second squared; (0, 0) unless set.
    static Vector2 gravity();
    static void set_gravity(Vector2 g);
    // Layers 0 to 31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // A collider (trigger or not) that holds the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    // The nearest collider along the ray; a collider that holds the origin is not met.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
};

}  // namespace eng
