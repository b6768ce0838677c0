#pragma once

namespace eng {

// "Demo": a scene of engine widgets, a sprite and a bouncing ball, for engine tests and screenshots; no game
// code.
class DemoScene {
  public:
    static constexpr const char* kName = "Demo";
    static void Register();
    static void Build();
};

}  // namespace eng
