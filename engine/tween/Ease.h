#pragma once

namespace eng {

// The easing curves of tweens.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The eased progress for t in [0, 1]; 0 at 0 and 1 at 1 (back and elastic overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace eng
