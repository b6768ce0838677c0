#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/EventDelegate.h"

namespace eng {

// The widget of type T whose handlers are running, one per engine: what T::current() answers.
template <class T>
class CurrentSender {
  public:
    static T* Get() { return Engine::Exists() ? Slot().get() : nullptr; }
    // Runs `list` with `sender` as the current one; skipped while any T's list runs, so that a handler
    // changing a widget of its own kind starts no second round of handlers.
    static void Run(T* sender, EventDelegateList& list) {
        if (Slot().get()) return;
        Slot() = sender;
        EventDelegate::Execute(list);
        Slot().reset();
    }
    // Runs `list` with `sender` as the current one, then gives the one before back: for widgets whose
    // handlers may run those of others of their kind.
    static void RunNested(T* sender, EventDelegateList& list) {
        Ref<T> before = Slot();
        Slot() = sender;
        EventDelegate::Execute(list);
        Slot() = before;
    }

  private:
    struct Holder {
        Ref<T> ref;
    };
    static Ref<T>& Slot() { return Engine::Get().Local<Holder>().ref; }
};

}  // namespace eng
