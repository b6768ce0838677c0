#pragma once
#include "engine/ui/UIValueTweener.h"

namespace eng {

// Tweens the colour of the widget on its object.
class TweenColor : public UIValueTweener<Color, Color::Lerp> {
  public:
    TweenColor() : UIValueTweener(Color::white()) {}
    Color value() const override;
    void set_value(Color c) override;
    static TweenColor* Begin(GameObject* go, float duration, Color color);
};

}  // namespace eng
