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

void TweenAlpha::OnUpdate(float f, bool) {
    set_value(Mathf::Lerp(from, to, f));
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
    auto* t = UITweener::Begin<TweenAlpha>(go, duration);
    t->from = t->value();
    t->to = alpha;
    if (duration <= 0) {
        t->Sample(1, true);
        t->set_enabled(false);
    }
    return t;
}

}  // namespace eng
