#pragma once

namespace eng {

// "Demo": a scene of widgets, a sprite and a bouncing ball, for engine tests and screenshots.
class DemoScene {
  public:
    static constexpr const char* kName = "Demo";
    static void Register();
    static void Build();
};

}  // namespace eng
