#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace eng {

// Tweens the object's local position (or world position with worldSpace).
class TweenPosition : public UITweener {
  public:
    Vector3 from{};
    Vector3 to{};
    bool worldSpace = false;

    Vector3 value() const;
    void set_value(Vector3 v);
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace eng
