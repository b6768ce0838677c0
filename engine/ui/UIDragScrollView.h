#pragma once
#include "engine/core/Component.h"

namespace eng {

class UIScrollView;

// On an item of a scroll view: its presses and drags move the scroll view.
class UIDragScrollView : public Component {
  public:
    Ref<UIScrollView> scrollView;
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;

  private:
    UIScrollView* Find();
};

}  // namespace eng
