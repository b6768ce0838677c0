/*
 * Fits the fixed design screen into a window of another shape and maps window pixels back onto it.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {

Screen::Letterbox Screen::LetterboxFor(int winW, int winH) {
    Letterbox lb;
    if (winW <= 0 || winH <= 0) return lb;
    // The tighter side sets the scale: a 1080 x 1280 window gives min(1.5, 1) = 1, so w = 720 and
    // x = 180.
    lb.scale = std::min(static_cast<float>(winW) / kDesignWidth, static_cast<float>(winH) / kDesignHeight);
    lb.w = kDesignWidth * lb.scale;
    lb.h = kDesignHeight * lb.scale;
    lb.x = (winW - lb.w) * 0.5f;
    lb.y = (winH - lb.h) * 0.5f;
    return lb;
}

Vector2 Screen::WindowToScreen(Vector2 px, int winW, int winH) {
    // An empty window yields the default scale of 1, so the divisions below stay valid.
    Letterbox lb = LetterboxFor(winW, winH);
    float x = (px.x - lb.x) / lb.scale;
    float y = (px.y - lb.y) / lb.scale;
    x = std::clamp(x, 0.f, static_cast<float>(kDesignWidth));
    y = std::clamp(y, 0.f, static_cast<float>(kDesignHeight));
    return {x, kDesignHeight - y};
}

}  // namespace eng
