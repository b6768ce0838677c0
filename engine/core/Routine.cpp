/*
 * Records on a suspending routine's promise what it waits for: a deadline, a predicate or just the
 * starting frame. Nothing is resumed here.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineState.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    Debug::LogError("A routine threw an exception");
    std::terminate();
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    // A state that is still referenced but marked dead counts as ended.
    return s && !s->dead;
}

namespace {
void Set(Routine::Handle h, RoutineWait::Kind kind, double until) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.until = until;
    w.frame = Engine::Get().frameCount();
    // Drops the predicate of an earlier wait, so WaitUntil and WaitWhile must assign theirs after
    // calling Set.
    w.predicate = nullptr;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    Set(h, RoutineWait::Kind::NextFrame, 0);
}
void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    // Stored as an absolute time: 2 seconds awaited at time 10 end at 12.
    Set(h, RoutineWait::Kind::Seconds, Engine::Get().clock().time + seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Set(h, RoutineWait::Kind::SecondsRealtime, Engine::Get().clock().unscaledTime + seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    Set(h, RoutineWait::Kind::Until, 0);
    h.promise().wait.predicate = predicate;
}
void WaitWhile::await_suspend(Routine::Handle h) const {
    Set(h, RoutineWait::Kind::Until, 0);
    auto p = predicate;
    // Negated, so that one Until kind serves both awaitables.
    h.promise().wait.predicate = [p] { return !p(); };
}

}  // namespace eng
