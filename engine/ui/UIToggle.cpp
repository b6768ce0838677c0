#include "engine/ui/UIToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CurrentSender.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIToggle* UIToggle::current() {
    return CurrentSender<UIToggle>::Get();
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    auto* s = UISystem::Get();
    if (!s) return nullptr;
    for (auto& r : s->toggles.items)
        if (UIToggle* t = r.get(); t && t->group == group && t->value()) return t;
    return nullptr;
}

void UIToggle::set_value(bool v) {
    if (!started_) {
        startsActive = v;
        ShowState();
    } else if (group == 0 || v || optionCanBeNone) {
        Set(v, true);
    }
}

void UIToggle::ShowState() {
    UIWidget* w = activeSprite.get();
    if (!w) return;
    // The whole "on" look: a switch's knob stands under its lit track.
    const float a = value() ? 1.f : 0.f;
    for (UIWidget* part : w->gameObject()->GetComponentsInChildren<UIWidget>(true))
        part->set_alpha(a);
}

void UIToggle::Set(bool state, bool notify) {
    if (!started_) {
        startsActive = state;
        ShowState();
        return;
    }
    if (isActive_ == state) return;
    if (group != 0 && state) {
        // Others go off first (and report it), so that handlers of this one see the group settled.
        std::vector<Ref<UIToggle>> others;
        if (auto* s = UISystem::Get())
            for (auto& r : s->toggles.items)
                if (UIToggle* t = r.get(); t && t != this && t->group == group) others.push_back(r);
        for (auto& r : others)
            if (UIToggle* t = r.get()) t->Set(false, true);
    }
    isActive_ = state;
    ShowState();
    // A handler may switch other toggles with notification; a toggle never re-enters its own handlers.
    if (notify && !notifying_) {
        Ref<UIToggle> self(this);
        notifying_ = true;
        CurrentSender<UIToggle>::RunNested(this, onChange);
        if (self.get()) notifying_ = false;
    }
}

void UIToggle::Start() {
    if (started_) return;
    started_ = true;
    isActive_ = false;
    if (startsActive)
        Set(true, true);
    else
        ShowState();
}

void UIToggle::OnEnable() {
    if (auto* s = UISystem::Get()) s->toggles.Add(this);
}

void UIToggle::OnDisable() {
    if (auto* s = UISystem::Get()) s->toggles.Remove(this);
}

void UIToggle::OnClick() {
    BoxCollider* col = GetComponent<BoxCollider>();
    if (col && !col->enabled()) return;
    set_value(!value());
}

}  // namespace eng
