#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class EventDelegate;
using EventDelegateList = std::vector<EventDelegate>;

// One handler of a widget event: a callback, optionally bound to the component that receives it and
// named after the method it stands for (so that a list can be searched and pruned by name).
class EventDelegate {
  public:
    using Callback = std::function<void()>;
    EventDelegate() = default;
    EventDelegate(Callback callback, std::string methodName = {}, bool oneShot = false);
    // A handler bound to `target`: skipped once the target is destroyed.
    EventDelegate(Component* target, std::string methodName, Callback callback, bool oneShot = false);

    const std::string& methodName() const { return methodName_; }
    Component* target() const { return target_.get(); }
    bool oneShot = false;
    // A callback is set and its target, if it had one, still exists.
    bool isValid() const;
    bool Execute() const;

    // List helpers.
    static void Execute(EventDelegateList& list);
    static void Set(EventDelegateList& list, EventDelegate del);
    static void Set(EventDelegateList& list, Callback callback) {
        Set(list, EventDelegate(std::move(callback)));
    }
    static void Add(EventDelegateList& list, EventDelegate del);
    static void Add(EventDelegateList& list, Callback callback, bool oneShot = false) {
        Add(list, EventDelegate(std::move(callback), {}, oneShot));
    }
    // Removes every handler of that name (and target, when given); true if any went.
    static bool Remove(EventDelegateList& list, const std::string& methodName, Component* target = nullptr);
    static void Clear(EventDelegateList& list) { list.clear(); }
    static bool IsValid(const EventDelegateList& list);

  private:
    Callback callback_;
    std::string methodName_;
    Ref<Component> target_;
    bool hasTarget_ = false;
};

}  // namespace eng
