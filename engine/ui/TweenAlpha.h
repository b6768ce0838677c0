#pragma once
#include "engine/ui/UIValueTweener.h"

namespace eng {

// Tweens the alpha of the widget or panel on its object.
class TweenAlpha : public UIValueTweener<float, Mathf::Lerp> {
  public:
    TweenAlpha() : UIValueTweener(1.f) {}
    float value() const override;
    void set_value(float v) override;
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);
};

}  // namespace eng
