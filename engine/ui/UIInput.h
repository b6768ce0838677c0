#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"

namespace eng {

class UILabel;

// A text field: a press on its touch area gives it the keyboard (the platform's text input, with the
// text being composed by an input method shown after the value); Return submits.
class UIInput : public Component {
  public:
    enum class InputType { Standard, AutoCorrect, Password };
    enum class Validation { None, Integer, Alphanumeric };

    Ref<UILabel> label;
    InputType inputType = InputType::Standard;
    Validation validation = Validation::None;
    // Most characters (code points) the value may hold; 0 for no limit.
    int characterLimit = 0;
    EventDelegateList onSubmit;
    EventDelegateList onChange;

    // The input whose handlers are running, else nullptr.
    static UIInput* current();

    const std::string& value() const { return value_; }
    // Cut to the character limit; handlers of onChange run when it changes.
    void set_value(std::string v);
    // The label's text when the value is empty and the field does not have the keyboard.
    const std::string& defaultText() const { return defaultText_; }
    void set_defaultText(std::string t);
    // Text being composed by the input method (not yet part of the value).
    const std::string& composition() const { return composition_; }

    bool isSelected() const { return selected_; }
    void set_isSelected(bool s);
    void RemoveFocus() { set_isSelected(false); }
    // Runs onSubmit.
    void Submit();

    // One frame of keyboard input while selected.
    void ProcessKeys(const std::string& typed, const std::string& composing, bool backspace, bool submit);

    void Start() override;
    void OnDisable() override;

  private:
    std::string Validate(const std::string& typed) const;
    void UpdateLabel();
    std::string value_;
    std::string defaultText_;
    std::string composition_;
    bool selected_ = false;
    bool defaultCaptured_ = false;
};

}  // namespace eng
