#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace eng {

// Tweens the object's local scale.
class TweenScale : public UITweener {
  public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

    Vector3 value() const;
    void set_value(Vector3 v);
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace eng
