#pragma once

#include <memory>
#include <vector>

#include "platform/base/FrameTime.h"
#include "platform/routine/Routine.h"

namespace Zorvik::Platform {

class RoutineScheduler;

// One started routine: its outermost coroutine and the innermost one that is
// suspended now.
class RoutineTask {
public:
    bool Finished() const { return finished_; }

private:
    friend class RoutineScheduler;
    friend struct WaitAwaiter;
    friend struct Routine::FinalAwaiter;
    friend struct Routine::promise_type;

    RoutineScheduler* scheduler_ = nullptr;
    Routine root_;
    std::coroutine_handle<> leaf_;
    WaitSpec wait_;
    long waitFrame_ = 0;
    double waitUntil_ = 0;
    const void* host_ = nullptr;
    bool finished_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
};

// Steps every started routine. Hosts are identified by an address; a
// component passes itself, so its routines stop with it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, const void* host);
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* host);
    void StopEverything();

    // Frame phase: next-frame, seconds, condition and task waits.
    void StepFrame();
    // End-of-frame phase: end-of-frame waits.
    void StepEndOfFrame();

    std::size_t RunningCount() const;
    const FrameTime& Time() const { return time_; }

private:
    friend struct WaitAwaiter;
    void Suspend(RoutineTask& task, std::coroutine_handle<> leaf, WaitSpec spec);
    void Resume(const std::shared_ptr<RoutineTask>& task);
    void Kill(RoutineTask& task);
    bool Ready(const RoutineTask& task, bool endOfFrame) const;
    void Step(bool endOfFrame);
    void Sweep();

    const FrameTime& time_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    int stepping_ = 0;
};

// A host for routines of plain objects; stops them all when it goes away.
class RoutineHost {
public:
    explicit RoutineHost(RoutineScheduler& scheduler) : scheduler_(&scheduler) {}
    ~RoutineHost() { StopAll(); }
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    RoutineHandle Start(Routine routine) { return scheduler_->Start(std::move(routine), this); }
    void Stop(const RoutineHandle& h) { scheduler_->Stop(h); }
    void StopAll() { scheduler_->StopAll(this); }

private:
    RoutineScheduler* scheduler_;
};

}  // namespace Zorvik::Platform
