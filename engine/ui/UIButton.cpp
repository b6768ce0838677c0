/*
 * Turns press, click and enable events into a state, and shows that state through the colour and
 * sprite of a target widget. SetState remembers the widget's colour when leaving Normal, and Apply
 * then paints the look of the new state. Clicks run the handler list only while the button is
 * enabled.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CurrentSender.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIButton* UIButton::current() {
    return CurrentSender<UIButton>::Get();
}

bool UIButton::isEnabled() const {
    if (!enabled()) return false;
    BoxCollider* col = GetComponent<BoxCollider>();
    return col == nullptr || col->enabled();
}

void UIButton::set_isEnabled(bool value) {
    if (isEnabled() == value) return;
    if (BoxCollider* col = GetComponent<BoxCollider>()) {
        col->set_enabled(value);
        // All buttons on the object share this touch area, and switching it does not call their
        // OnEnable or OnDisable, so their states are set by hand.
        for (UIButton* b : gameObject()->GetComponents<UIButton>())
            b->SetState(value ? State::Normal : State::Disabled);
    } else {
        set_enabled(value);
    }
}

UIWidget* UIButton::targetWidget() const {
    // A destroyed tweenTarget falls back to the button's own object.
    GameObject* go = tweenTarget.get() ? tweenTarget.get() : gameObject();
    return go->GetComponent<UIWidget>();
}

void UIButton::set_normalSprite(std::string s) {
    normalSprite_ = std::move(s);
    Apply();
}

void UIButton::SetState(State s) {
    if (s == state_) return;
    UIWidget* w = targetWidget();
    // The colour the widget has while normal is whatever it was last given, not a copy from the start.
    if (state_ == State::Normal && w) {
        defaultColor_ = w->color();
        defaultCaptured_ = true;
    }
    state_ = s;
    Apply();
}

void UIButton::Apply() {
    UIWidget* w = targetWidget();
    if (!w) return;
    // Until a colour has been captured the widget's own is left alone; otherwise setting the
    // sprite early would paint it the default white.
    if (defaultCaptured_) {
        switch (state_) {
            case State::Normal:
            case State::Hover:
                w->set_color(defaultColor_);
                break;
            case State::Pressed:
                w->set_color(pressed);
                break;
            case State::Disabled:
                w->set_color(disabledColor);
                break;
        }
    }
    if (auto* spr = dynamic_cast<UISprite*>(w)) {
        // Hover, and states with no sprite of their own, show the normal one; if that is empty
        // too, the sprite stays as it is.
        const std::string* name = &normalSprite_;
        if (state_ == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
        if (state_ == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
        if (!name->empty()) spr->set_spriteName(*name);
    }
}

void UIButton::Awake() {
    if (normalSprite_.empty())
        if (auto* spr = dynamic_cast<UISprite*>(targetWidget())) normalSprite_ = spr->spriteName();
}

void UIButton::OnEnable() {
    SetState(isEnabled() ? State::Normal : State::Disabled);
}

void UIButton::OnDisable() {
    // Switching the component off restores the normal look, whereas switching the touch area off
    // shows Disabled.
    SetState(State::Normal);
}

void UIButton::OnPress(bool isPressed) {
    if (!isEnabled()) return;
    SetState(isPressed ? State::Pressed : State::Normal);
}

void UIButton::OnClick() {
    // Does nothing while another button's handlers are running.
    if (isEnabled()) CurrentSender<UIButton>::Run(this, onClick);
}

}  // namespace eng
