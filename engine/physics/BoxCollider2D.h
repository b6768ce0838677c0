#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A rectangle of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size() const { return size_; }
    void set_size(Vector2 s);

  protected:
    void BuildShapes(ShapeBuilder& builder) const override;

  private:
    Vector2 size_{1, 1};
};

}  // namespace eng
