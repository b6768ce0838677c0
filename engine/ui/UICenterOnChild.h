#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace eng {

class UIScrollView;

// On the parent of a scroll view's items: a released drag springs the panel so that the child nearest
// the region's centre is centred, and reports that child.
class UICenterOnChild : public Component {
  public:
    float springStrength = 8;
    std::function<void()> onFinished;
    std::function<void(GameObject*)> onCenter;

    GameObject* centeredObject() const { return centered_.get(); }
    void Recenter();
    // Springs the panel so that `target` is centred.
    void CenterOn(Transform* target);

    void OnEnable() override;
    void OnDisable() override;

  private:
    UIScrollView* scrollView();
    void CenterOn(Transform* target, Vector3 panelCenter);
    Ref<UIScrollView> scrollView_;
    Ref<GameObject> centered_;
};

}  // namespace eng
