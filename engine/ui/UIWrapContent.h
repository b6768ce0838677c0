#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class UIScrollView;
class UIPanel;

// On the parent of a scroll view's items spaced itemSize apart: as the panel scrolls, items that leave
// one end of the row are moved to the other, so that the row never ends.
class UIWrapContent : public Component {
  public:
    int itemSize = 100;
    // Switches off items well outside the region.
    bool cullContent = true;
    // With minIndex < maxIndex, items only wrap to positions whose index (position / itemSize) lies inside.
    int minIndex = 0;
    int maxIndex = 0;
    std::function<void(GameObject* item, int wrapIndex, int realIndex)> onInitializeItem;

    // Orders the children by position along the scroll direction and puts them itemSize apart from 0.
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    void WrapContent();

    void Start() override;
    // The panel may also move without its clip offset changing; wrap again when the view moved.
    void LateUpdate() override;

  private:
    bool CacheScrollView();
    void ResetChildPositions();
    void UpdateItem(Transform* item, int index);
    Ref<UIScrollView> scroll_;
    Ref<UIPanel> panel_;
    bool horizontal_ = true;
    bool firstTime_ = true;
    Vector3 lastCenter_{};
    std::vector<Ref<Transform>> children_;
};

}  // namespace eng
