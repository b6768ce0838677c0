#pragma once
#include "engine/ui/UIProgressBar.h"

namespace eng {

// A progress bar the player drags: pressing or dragging on it sets the value under the finger.
class UISlider : public UIProgressBar {
  public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

  private:
    void SetFromTouch();
};

}  // namespace eng
