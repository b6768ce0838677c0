#include "engine/ui/UIEventTrigger.h"

namespace eng {

Ref<UIEventTrigger> UIEventTrigger::current_;

UIEventTrigger* UIEventTrigger::current() {
    return current_.get();
}

void UIEventTrigger::Run(EventDelegateList& list) {
    if (current_.get()) return;
    current_ = this;
    EventDelegate::Execute(list);
    current_.reset();
}

void UIEventTrigger::OnPress(bool pressed) {
    Run(pressed ? onPress : onRelease);
}

void UIEventTrigger::OnClick() {
    Run(onClick);
}

void UIEventTrigger::OnDrag(Vector2) {
    Run(onDrag);
}

}  // namespace eng
