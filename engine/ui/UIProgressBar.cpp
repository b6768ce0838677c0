#include "engine/ui/UIProgressBar.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace eng {

namespace {
// The one whose handlers are running, in the current engine.
struct Sender {
    Ref<UIProgressBar> ref;
};
Ref<UIProgressBar>& Sending() {
    return Engine::Get().Local<Sender>().ref;
}
}  // namespace

UIProgressBar* UIProgressBar::current() {
    return Engine::Exists() ? Sending().get() : nullptr;
}

float UIProgressBar::Snap(float v) const {
    v = Mathf::Clamp01(v);
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void UIProgressBar::set_value(float v) {
    v = Snap(v);
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    if (Sending().get() == nullptr && isActiveAndEnabled()) {
        Sending() = this;
        EventDelegate::Execute(onChange);
        Sending().reset();
    }
}

void UIProgressBar::SetValueSilently(float v) {
    value_ = Snap(v);
    ForceUpdate();
}

float UIProgressBar::alpha() const {
    if (UIWidget* w = foregroundWidget.get()) return w->alpha();
    if (UIWidget* w = backgroundWidget.get()) return w->alpha();
    return 1;
}

void UIProgressBar::set_alpha(float a) {
    if (UIWidget* w = foregroundWidget.get()) w->set_alpha(a);
    if (UIWidget* w = backgroundWidget.get()) w->set_alpha(a);
}

void UIProgressBar::ForceUpdate() {
    auto* spr = dynamic_cast<UISprite*>(foregroundWidget.get());
    if (!spr) return;
    // The foreground is drawn as a filled sprite cut along the bar's direction.
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    if (spr->type() != UISprite::Type::Filled ||
        (spr->fillDirection() != UISprite::FillDirection::Horizontal &&
         spr->fillDirection() != UISprite::FillDirection::Vertical)) {
        spr->set_type(UISprite::Type::Filled);
        spr->set_fillDirection(horizontal ? UISprite::FillDirection::Horizontal
                                          : UISprite::FillDirection::Vertical);
        spr->set_invert(fillDirection == FillDirection::RightToLeft ||
                        fillDirection == FillDirection::TopToBottom);
    }
    spr->set_fillAmount(value_);
}

void UIProgressBar::Start() {
    ForceUpdate();
}

}  // namespace eng
