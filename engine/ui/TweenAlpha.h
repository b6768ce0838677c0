#pragma once
#include "engine/ui/UITweener.h"

namespace eng {

// Tweens the alpha of the widget or panel on its object.
class TweenAlpha : public UITweener {
  public:
    float from = 1;
    float to = 1;

    float value() const;
    void set_value(float v);
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace eng
