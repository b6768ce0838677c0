#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class EventDelegate;
using EventDelegateList = std::vector<EventDelegate>;

// One handler of a widget event: a callback bound to the component that receives it and named after the
// method it stands for (so that a list can be searched and pruned by name). It is skipped once that
// component is destroyed.
class EventDelegate {
  public:
    using Callback = std::function<void()>;
    EventDelegate(Component* target, std::string methodName, Callback callback, bool oneShot = false);

    const std::string& methodName() const { return methodName_; }
    Component* target() const { return target_.get(); }
    bool oneShot = false;
    // A callback is set and its target still exists.
    bool isValid() const;
    bool Execute() const;

    // List helpers.
    static void Execute(EventDelegateList& list);
    static void Set(EventDelegateList& list, EventDelegate del);
    static void Add(EventDelegateList& list, EventDelegate del);
    // Removes every handler of that name (and target, when given); true if any went.
    static bool Remove(EventDelegateList& list, const std::string& methodName, Component* target = nullptr);
    static void Clear(EventDelegateList& list) { list.clear(); }
    static bool IsValid(const EventDelegateList& list);

  private:
    Callback callback_;
    std::string methodName_;
    Ref<Component> target_;
};

}  // namespace eng
