#include "engine/ui/UIEventTrigger.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
// The one whose handlers are running, in the current engine.
struct Sender {
    Ref<UIEventTrigger> ref;
};
Ref<UIEventTrigger>& Sending() {
    return Engine::Get().Local<Sender>().ref;
}
}  // namespace

UIEventTrigger* UIEventTrigger::current() {
    return Engine::Exists() ? Sending().get() : nullptr;
}

void UIEventTrigger::Run(EventDelegateList& list) {
    if (Sending().get()) return;
    Sending() = this;
    EventDelegate::Execute(list);
    Sending().reset();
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
