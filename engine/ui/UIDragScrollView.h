#pragma once
#include "engine/core/Component.h"

namespace eng {

class UIScrollView;

// On an item of a scroll view (or a fixed area over it, with scrollView set): its presses, drags and mouse
// wheel turns move the scroll view.
class UIDragScrollView : public Component {
  public:
    Ref<UIScrollView> scrollView;
    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

  private:
    UIScrollView* Find();
};

}  // namespace eng
