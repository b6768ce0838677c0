#include "engine/ui/EventDelegate.h"

#include <algorithm>

namespace eng {

EventDelegate::EventDelegate(Component* target, std::string methodName, Callback callback, bool oneShot_)
    : oneShot(oneShot_),
      callback_(std::move(callback)),
      methodName_(std::move(methodName)),
      target_(target) {}

bool EventDelegate::isValid() const {
    return callback_ && target_.get() != nullptr;
}

bool EventDelegate::Execute() const {
    if (!isValid()) return false;
    callback_();
    return true;
}

void EventDelegate::Execute(EventDelegateList& list) {
    // Handlers may clear or extend the list they are called from: run a snapshot. One-shot handlers
    // leave the list before they run, so that one that adds itself again stays.
    if (list.empty()) return;
    EventDelegateList snapshot = list;
    std::erase_if(list, [](const EventDelegate& e) { return e.oneShot; });
    for (const auto& d : snapshot)
        d.Execute();
}

void EventDelegate::Set(EventDelegateList& list, EventDelegate del) {
    list.clear();
    list.push_back(std::move(del));
}

void EventDelegate::Add(EventDelegateList& list, EventDelegate del) {
    // A named handler bound to the same target is added once.
    if (!del.methodName_.empty()) {
        for (const auto& e : list)
            if (e.methodName_ == del.methodName_ && e.target_ == del.target_) return;
    }
    list.push_back(std::move(del));
}

bool EventDelegate::Remove(EventDelegateList& list, const std::string& methodName, Component* target) {
    auto before = list.size();
    std::erase_if(list, [&](const EventDelegate& e) {
        return e.methodName_ == methodName && (target == nullptr || e.target_.get() == target);
    });
    return list.size() != before;
}

bool EventDelegate::IsValid(const EventDelegateList& list) {
    return std::any_of(list.begin(), list.end(), [](const EventDelegate& d) { return d.isValid(); });
}

}  // namespace eng
