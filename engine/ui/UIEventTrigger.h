#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"

namespace eng {

// Handler lists for the touch events of its object's touch area: press, release, click and drag.
class UIEventTrigger : public Component {
  public:
    EventDelegateList onPress;
    EventDelegateList onRelease;
    EventDelegateList onClick;
    EventDelegateList onDrag;

    // The trigger whose handlers are running, else nullptr.
    static UIEventTrigger* current();

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(Vector2 delta) override;

  private:
    void Run(EventDelegateList& list);
};

}  // namespace eng
