#include "engine/ui/TweenColor.h"

#include "engine/ui/UIWidget.h"

namespace eng {

Color TweenColor::value() const {
    auto* w = GetComponent<UIWidget>();
    return w ? w->color() : Color::white();
}

void TweenColor::set_value(Color c) {
    if (auto* w = GetComponent<UIWidget>()) w->set_color(c);
}

void TweenColor::OnUpdate(float f, bool) {
    set_value(Color::Lerp(from, to, f));
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
    auto* t = UITweener::Begin<TweenColor>(go, duration);
    t->from = t->value();
    t->to = color;
    if (duration <= 0) {
        t->Sample(1, true);
        t->set_enabled(false);
    }
    return t;
}

}  // namespace eng
