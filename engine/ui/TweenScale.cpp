#include "engine/ui/TweenScale.h"

#include "engine/core/Transform.h"

namespace eng {

Vector3 TweenScale::value() const {
    return transform()->localScale();
}

void TweenScale::set_value(Vector3 v) {
    transform()->set_localScale(v);
}

void TweenScale::OnUpdate(float f, bool) {
    set_value(from + (to - from) * f);
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    auto* t = UITweener::Begin<TweenScale>(go, duration);
    t->from = t->value();
    t->to = scale;
    if (duration <= 0) {
        t->Sample(1, true);
        t->set_enabled(false);
    }
    return t;
}

}  // namespace eng
