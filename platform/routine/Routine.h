#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Zorvik::Platform {

class RoutineTask;

// A routine: a coroutine stepped by the frame loop. Write one as a function
// returning Routine that co_awaits the waits below, or another Routine (which
// then runs nested: the caller resumes when it has ended).
//
// Rules:
// - Starting a routine (Component::StartRoutine, RoutineHost::Start) runs it
//   at once up to its first wait.
// - A wait never ends on the frame it was made; frame waits are checked in
//   the routines phase of each later frame, Wait::EndOfFrame in the end-of-
//   frame phase of the same frame.
// - Wait::Until / Wait::While test their condition at once and, if it does not
//   hold yet, once per frame after that.
// - An exception escaping a routine is logged as an error and ends it.
// - Pass arguments by value: a routine outlives the call that made it. Do not
//   write routines as capturing lambdas.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(h_); }
    bool Done() const { return !h_ || h_.done(); }
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{h_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : h_(h) {}
    void Reset() {
        if (h_) std::exchange(h_, {}).destroy();
    }
    Handle h_;
};

// What a suspended routine waits for.
struct WaitSpec {
    enum class Kind { NextFrame, EndOfFrame, ScaledSeconds, UnscaledSeconds, Until, Task };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition;  // Until: resume when it returns true
    std::weak_ptr<RoutineTask> task;  // Task: resume when it has ended
};

struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Weak reference to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
    bool IsRunning() const;
    std::weak_ptr<RoutineTask> Task() const { return task_; }

private:
    std::weak_ptr<RoutineTask> task_;
};

namespace Wait {
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter Seconds(double seconds);          // scaled game time
WaitAwaiter SecondsRealtime(double seconds);  // unscaled time
WaitAwaiter Until(std::function<bool()> condition);
WaitAwaiter While(std::function<bool()> condition);
WaitAwaiter For(const RoutineHandle& started);  // another started routine, to its end
}  // namespace Wait

}  // namespace Zorvik::Platform
