#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// Service completions come back on the main thread on a later frame, never inside the call that asked.
class ServiceQueue {
  public:
    void Post(std::function<void()> fn);
    // One frame's delivery: runs, in order, what was posted before this call began; what those callbacks
    // post waits for the next frame.
    void Deliver();
    size_t pending() const { return items_.size(); }
    void Clear() { items_.clear(); }

  private:
    struct Item {
        uint64_t tick;
        std::function<void()> fn;
    };
    uint64_t tick_ = 0;
    std::vector<Item> items_;
};

// Completions may arrive after their caller is gone: wrap a callback that uses `owner` so that it is
// dropped once the owner is destroyed. Guarded(this, [this](bool ok) { ... }).
template <class F>
auto Guarded(const Object* owner, F fn) {
    return [life = owner->lifeToken(), fn = std::move(fn)](auto&&... args) {
        if (life->alive) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace eng
