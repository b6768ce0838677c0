#pragma once
#include "engine/ui/UIValueTweener.h"

namespace eng {

// Tweens the object's local position (or world position with worldSpace).
class TweenPosition : public UIValueTweener<Vector3, Vector3::Lerp> {
  public:
    bool worldSpace = false;

    TweenPosition() : UIValueTweener(Vector3{}) {}
    Vector3 value() const override;
    void set_value(Vector3 v) override;
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);
};

}  // namespace eng
