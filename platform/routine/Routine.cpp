/*
 * Connects coroutine suspension to the scheduler. Awaiting a nested routine transfers control
 * straight to the child, and the child's end transfers it back to the parent. A wait instead hands
 * its spec and the suspended handle to the task's scheduler. The task pointer in the promise,
 * passed from parent to child, is what leads a nested wait to that scheduler.
 */
#include "platform/routine/Routine.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace Zorvik::Platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // Only an outermost routine has no continuation, so a nested one that ends does not finish the
    // task.
    if (p.continuation) return p.continuation;
    if (p.task) p.task->finished_ = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (continuation) {
        error = std::current_exception();  // rethrown in the awaiting routine
        return;
    }
    std::string what = "unknown exception";
    try {
        // Rethrowing the exception in flight gives access to its text; a thrown value of another
        // type keeps the default wording.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine ended by an exception: " + what);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    // Runs in the parent once the child has ended, so the error appears at the co_await, where the
    // parent can catch it.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool WaitAwaiter::await_ready() const {
    switch (spec.kind) {
        case WaitSpec::Kind::Until: return spec.condition && spec.condition();
        case WaitSpec::Kind::Task: {
            auto t = spec.task.lock();
            // An expired task counts as ended, so the caller goes on without suspending.
            return !t || t->Finished();
        }
        default: return false;
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    task->scheduler_->Suspend(*task, h, std::move(spec));
}

bool RoutineHandle::IsRunning() const {
    auto t = task_.lock();
    return t && !t->Finished();
}

namespace Wait {
WaitAwaiter NextFrame() { return {WaitSpec{WaitSpec::Kind::NextFrame, 0, {}, {}}}; }
WaitAwaiter EndOfFrame() { return {WaitSpec{WaitSpec::Kind::EndOfFrame, 0, {}, {}}}; }
WaitAwaiter Seconds(double s) { return {WaitSpec{WaitSpec::Kind::ScaledSeconds, s, {}, {}}}; }
WaitAwaiter SecondsRealtime(double s) { return {WaitSpec{WaitSpec::Kind::UnscaledSeconds, s, {}, {}}}; }
WaitAwaiter Until(std::function<bool()> c) { return {WaitSpec{WaitSpec::Kind::Until, 0, std::move(c), {}}}; }
WaitAwaiter While(std::function<bool()> c) {
    return Until([c = std::move(c)] { return !c(); });
}
WaitAwaiter For(const RoutineHandle& started) { return {WaitSpec{WaitSpec::Kind::Task, 0, {}, started.Task()}}; }
}  // namespace Wait

}  // namespace Zorvik::Platform
