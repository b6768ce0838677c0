/*
 * Declares a vector tweener that interpolates linearly between local scales.
 */
#pragma once
#include "engine/ui/UIValueTweener.h"

namespace eng {

// Tweens the object's local scale.
class TweenScale : public UIValueTweener<Vector3, Vector3::Lerp> {
  public:
    // One on each axis is the unscaled size; a zero vector would collapse the object.
    TweenScale() : UIValueTweener(Vector3{1, 1, 1}) {}
    Vector3 value() const override;
    void set_value(Vector3 v) override;
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);
};

}  // namespace eng
