#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"

namespace eng {

class UIWidget;

// A bar whose foreground shows value (0..1) of its length.
class UIProgressBar : public Component {
  public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // 0 for a continuous value, else the number of distinct values.
    int numberOfSteps = 0;
    EventDelegateList onChange;

    // The bar whose handlers are running, else nullptr.
    static UIProgressBar* current();

    float value() const { return value_; }
    // Clamped to 0..1 (and to the steps); handlers run when it changes.
    void set_value(float v);
    // Without running the handlers.
    void SetValueSilently(float v);
    float alpha() const;
    void set_alpha(float a);
    // Redraws the foreground for the current value.
    void ForceUpdate();

    void Start() override;

  protected:
    float Snap(float v) const;
    float value_ = 1;
};

}  // namespace eng
