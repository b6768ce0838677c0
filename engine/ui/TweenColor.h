#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace eng {

// Tweens the colour of the widget on its object.
class TweenColor : public UITweener {
  public:
    Color from = Color::white();
    Color to = Color::white();

    Color value() const;
    void set_value(Color c);
    static TweenColor* Begin(GameObject* go, float duration, Color color);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace eng
