/*
 * Tests whether a world point lies in a flat rectangle in the object's local space, and keeps the
 * collider listed with the UISystem while it is enabled.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIRect BoxCollider::localRect() const {
    // Both sides must be zero; without a widget the result is an empty rectangle at center.
    if (size.x == 0 && size.y == 0)
        if (auto* w = GetComponent<UIWidget>()) return w->localRect();
    return UIRect::FromCenter({center.x, center.y}, {size.x, size.y});
}

bool BoxCollider::Contains(Vector3 worldPoint) const {
    Vector3 local = transform()->InverseTransformPoint(worldPoint);
    return localRect().Contains({local.x, local.y});
}

void BoxCollider::OnEnable() {
    if (auto* s = UISystem::Get()) s->colliders.Add(this);
}

void BoxCollider::OnDisable() {
    if (auto* s = UISystem::Get()) s->colliders.Remove(this);
}

}  // namespace eng
