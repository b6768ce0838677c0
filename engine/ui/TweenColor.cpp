/*
 * Reads and writes the colour of the object's widget. Without a widget it reads as white and
 * writes are ignored, so the tween has no visible effect.
 */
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

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
    auto* t = UITweener::Begin<TweenColor>(go, duration);
    t->Aim(color, duration);
    return t;
}

}  // namespace eng
