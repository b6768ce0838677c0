#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"

namespace eng {

class BoxCollider;
class UIWidget;

// A touch area that runs its handler list when clicked. isEnabled covers both the component and its
// touch area; switching only the component off keeps the area swallowing touches without reacting.
class UIButton : public Component {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };

    EventDelegateList onClick;
    // The object whose widget takes the state colours and sprites (this object when unset).
    Ref<GameObject> tweenTarget;
    Color pressed{0.718f, 0.639f, 0.482f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    std::string pressedSprite;
    std::string disabledSprite;

    // The button currently running its handlers, else nullptr.
    static UIButton* current();

    // Enabled, with its touch area (if any) enabled too.
    bool isEnabled() const;
    // Switches the touch area when there is one, else the component.
    void set_isEnabled(bool value);
    const std::string& normalSprite() const { return normalSprite_; }
    void set_normalSprite(std::string s);
    State state() const { return state_; }
    void SetState(State s);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(bool isPressed) override;
    void OnClick() override;

  private:
    UIWidget* targetWidget() const;
    void Apply();
    State state_ = State::Normal;
    std::string normalSprite_;
    Color defaultColor_ = Color::white();
    bool defaultCaptured_ = false;
};

}  // namespace eng
