#pragma once
#include "engine/core/Math.h"

namespace eng {

// One point of a contact, in world units. The normal points from the other collider toward the receiver.
class ContactPoint2D {
  public:
    ContactPoint2D() = default;
    ContactPoint2D(Vector2 point, Vector2 normal, float separation)
        : point_(point), normal_(normal), separation_(separation) {}

    Vector2 point() const { return point_; }
    Vector2 normal() const { return normal_; }
    // Negative while the shapes overlap.
    float separation() const { return separation_; }

  private:
    Vector2 point_;
    Vector2 normal_;
    float separation_ = 0;
};

}  // namespace eng
