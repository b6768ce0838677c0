/*
 * Reads and writes the transform's position in the space worldSpace selects, the same for both
 * directions.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/Transform.h"

namespace eng {

Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::set_value(Vector3 v) {
    if (worldSpace)
        transform()->set_position(v);
    else
        transform()->set_localPosition(v);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    auto* t = UITweener::Begin<TweenPosition>(go, duration);
    // Set before Aim, because value and set_value choose their space by this flag.
    t->worldSpace = worldSpace;
    t->Aim(pos, duration);
    return t;
}

}  // namespace eng
