/*
 * Connects the tweener to the transform's local scale, which it reads and writes directly; Begin
 * aims it at a new scale.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/Transform.h"

namespace eng {

Vector3 TweenScale::value() const {
    return transform()->localScale();
}

void TweenScale::set_value(Vector3 v) {
    transform()->set_localScale(v);
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    auto* t = UITweener::Begin<TweenScale>(go, duration);
    t->Aim(scale, duration);
    return t;
}

}  // namespace eng
