/*
 * Holds a bar's 0..1 value and shows it as the fill amount of the foreground sprite. Both setters
 * pass through Snap and end in ForceUpdate, but only set_value compares with the old value and
 * runs onChange. Start pushes the initial value to the sprite.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CurrentSender.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIProgressBar* UIProgressBar::current() {
    return CurrentSender<UIProgressBar>::Get();
}

float UIProgressBar::Snap(float v) const {
    v = Mathf::Clamp01(v);
    // With 5 steps the values are 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 = 0.5. A
    // count of 1 would divide by zero and is treated as continuous.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void UIProgressBar::set_value(float v) {
    v = Snap(v);
    // Compared after snapping, so a drag that stays within one step runs no handlers.
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    if (isActiveAndEnabled()) CurrentSender<UIProgressBar>::Run(this, onChange);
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
    // Null for an empty reference as well as for a widget that is no sprite; the value is kept and
    // nothing is drawn.
    auto* spr = dynamic_cast<UISprite*>(foregroundWidget.get());
    if (!spr) return;
    // The foreground is drawn as a filled sprite cut along the bar's direction.
    bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    // A sprite already filled along an axis keeps its own direction and invert flag.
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
