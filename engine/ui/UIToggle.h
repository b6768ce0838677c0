#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"

namespace eng {

class UIWidget;

// A switch that a click flips. Toggles of one group (group != 0) are exclusive: switching one on switches
// the others off. A toggle that starts on reports that to its handlers when it starts.
class UIToggle : public Component {
  public:
    int group = 0;
    // Shown while on, hidden while off (by alpha), with the widgets under it.
    Ref<UIWidget> activeSprite;
    bool startsActive = false;
    // In a group: whether a click may switch the one that is on off again.
    bool optionCanBeNone = false;
    EventDelegateList onChange;

    // The toggle whose handlers are running, else nullptr.
    static UIToggle* current();
    // The toggle of the group that is on, or nullptr.
    static UIToggle* GetActiveToggle(int group);

    bool value() const { return started_ ? isActive_ : startsActive; }
    // Notifies; in a group without optionCanBeNone, switching off is ignored (switch another on instead).
    void set_value(bool v);
    // Sets the state, with or without running the handlers.
    void Set(bool state, bool notify = true);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

  private:
    void ShowState();
    bool started_ = false;
    bool isActive_ = false;
    bool notifying_ = false;
};

}  // namespace eng
