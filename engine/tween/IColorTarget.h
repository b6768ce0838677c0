#pragma once
#include "engine/core/Math.h"

namespace eng {

// A component whose colour and alpha tweens may drive (sprites, labels, widgets).
class IColorTarget {
  public:
    virtual ~IColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;
};

}  // namespace eng
