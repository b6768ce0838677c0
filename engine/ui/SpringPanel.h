#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Springs a clipping panel to a local position, moving its clip offset the other way so that the content
// slides under a still window. Switches itself off on arrival.
class SpringPanel : public Component {
  public:
    Vector3 target{};
    float strength = 10;
    std::function<void()> onFinished;

    static SpringPanel* Begin(GameObject* go, Vector3 pos, float strength);
    // Switches the spring of go off, if it has one.
    static void Stop(GameObject* go);
    // Closed form of moving a thousandth of `strength` closer each millisecond for `dt` seconds.
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float dt);

    void Update() override;
};

}  // namespace eng
