#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

// A started routine: its root coroutine frame and its owner.
struct RoutineState {
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    Routine::Handle root;
    bool running = false;
    bool dead = false;
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() {
        if (root) root.destroy();
    }
    // The innermost routine: the one whose wait decides.
    Routine::Handle Leaf() const {
        Routine::Handle h = root;
        while (h && h.promise().child)
            h = h.promise().child;
        return h;
    }
};

}  // namespace eng
