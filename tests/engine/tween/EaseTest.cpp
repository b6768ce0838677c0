#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using eng::Ease;
using eng::EaseValue;

// Every curve starts at 0 and ends at 1; the in-out ones pass through the middle at half time, and each
// out curve mirrors its in curve.
TEST(EaseTest, CurvesMeetTheirEndsAndMirror) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6);
    }
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(static_cast<int>(f[0]));
        EXPECT_NEAR(EaseValue(f[2], 0.5f), 0.5f, 1e-4);
        for (float t : {0.1f, 0.3f, 0.7f})
            EXPECT_NEAR(EaseValue(f[1], t), 1 - EaseValue(f[0], 1 - t), 1e-4) << t;
    }
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);   // pulls back first
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);  // overshoots
}
