#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace eng {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, SecondsRealtime, Until, Child } kind = Kind::None;
    double until = 0;    // time (scaled or unscaled) at which the wait ends
    uint64_t frame = 0;  // frame in which the wait started
    std::function<bool()> predicate;
};

// A coroutine returned by a routine member function. Awaiting another Routine runs it nested.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // nested routine being awaited
        std::coroutine_handle<promise_type> parent;  // set while this routine is awaited
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto p = h.promise().parent;
                if (p) {
                    p.promise().child = nullptr;
                    return p;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() {
        auto h = h_;
        h_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // co_await a nested routine: the caller resumes when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        caller.promise().child = h_;
        caller.promise().wait.kind = RoutineWait::Kind::Child;
        h_.promise().parent = caller;
        return h_;
    }
    void await_resume() const noexcept {}

  private:
    Handle h_;
};

struct RoutineState;
// Identifies a started routine; empty once it ends or is stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

  private:
    std::weak_ptr<RoutineState> state_;
};

// Awaitables. Each stores its wait on the suspending routine's promise.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace eng
