#pragma once
#include "engine/core/Math.h"

namespace eng {

// The game always sees the 720 x 1280 portrait design screen; the window shows it letterboxed.
// Screen points have their origin at the bottom left, y up.
class Screen {
  public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;
    static constexpr int width() { return kDesignWidth; }
    static constexpr int height() { return kDesignHeight; }

    // The part of a window of winW x winH pixels that shows the design screen (uniform scale, centred).
    struct Letterbox {
        float x = 0, y = 0, w = kDesignWidth, h = kDesignHeight;  // window pixels, origin top left
        float scale = 1;
    };
    static Letterbox LetterboxFor(int winW, int winH);
    // A window pixel (origin top left, y down) to a screen point; points in the bars clamp to the edge.
    static Vector2 WindowToScreen(Vector2 windowPx, int winW, int winH);
};

}  // namespace eng
