#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIGeometry.h"

namespace eng {

// The touch area of an interface object. Switching it off lets touches through to what lies below,
// whatever the button or toggle on the same object says. A zero size follows the widget on the object.
class BoxCollider : public Component {
  public:
    Vector3 center{};
    Vector3 size{};

    UIRect localRect() const;
    bool Contains(Vector3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
