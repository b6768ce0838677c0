/*
 * Turns touch callbacks into runs of the matching handler list through CurrentSender, which
 * current() also reads; the drag distance is not passed on.
 */
#include "engine/ui/UIEventTrigger.h"

#include "engine/ui/CurrentSender.h"

namespace eng {

UIEventTrigger* UIEventTrigger::current() {
    return CurrentSender<UIEventTrigger>::Get();
}

void UIEventTrigger::Run(EventDelegateList& list) {
    CurrentSender<UIEventTrigger>::Run(this, list);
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
