#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

class GameObject;
class Component;

enum class LoopType { Restart, Yoyo };

// One running tween, owned by the TweenManager; Tween is a handle to it.
struct TweenState {
    enum class Kind { Move, LocalMove, Rotate, Scale, Color, Alpha, Value, ColorValue };
    Kind kind = Kind::Value;
    bool relative = false;  // a "by" tween: `to` holds the change until the start is taken
    Ref<GameObject> target;

    // Ends of the tween. Vectors for move, rotate (x) and scale; floats for alpha and values.
    Vector3 from3, to3;
    float fromF = 0, toF = 0;
    Color fromC, toC;
    struct ColorEnd {
        Ref<Component> component;
        Color from;
    };
    std::vector<ColorEnd> colorTargets;
    std::function<void(float)> onValue;
    std::function<void(Color)> onColor;

    float duration = 0;
    float delay = 0;
    float speed = 0;  // > 0: the duration follows from the distance when the tween starts
    eng::Ease ease = eng::Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // cycles in all; -1 without end
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
    Ref<Object> receiver;
    bool hasReceiver = false;

    // Within the current cycle; summed in double, or a float sum of 1/60 s steps would fall short of a
    // whole number of seconds and end the tween a frame late.
    double elapsed = 0;
    int64_t cycle = 0;
    bool started = false;
    bool killed = false;
    bool completed = false;
};

}  // namespace eng
