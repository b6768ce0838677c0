/*
 * Reads and writes alpha on the object's widget, falling back to its panel only when there is no
 * widget. With neither, the value reads as 1 and writes do nothing.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace eng {

float TweenAlpha::value() const {
    if (auto* w = GetComponent<UIWidget>()) return w->alpha();
    if (auto* p = GetComponent<UIPanel>()) return p->alpha();
    return 1;
}

void TweenAlpha::set_value(float v) {
    if (auto* w = GetComponent<UIWidget>())
        w->set_alpha(v);
    else if (auto* p = GetComponent<UIPanel>())
        p->set_alpha(v);
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    auto* t = UITweener::Begin<TweenAlpha>(go, duration);
    t->Aim(alpha, duration);
    return t;
}

}  // namespace eng
