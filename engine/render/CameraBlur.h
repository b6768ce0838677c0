#pragma once
#include "engine/core/Component.h"

namespace eng {

// On a camera's object: while enabled, what that camera draws is shown blurred (behind pop-ups).
class CameraBlur : public Component {
  public:
    // How much smaller the blurred layer is drawn before it is stretched back: larger blurs more.
    int downsample() const { return downsample_; }
    void set_downsample(int d) { downsample_ = d < 2 ? 2 : d > 32 ? 32 : d; }

  private:
    int downsample_ = 8;
};

}  // namespace eng
