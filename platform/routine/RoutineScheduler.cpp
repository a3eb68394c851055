/*
 * Keeps started routines in a list and resumes each when its wait is met. Start runs a routine
 * until it suspends, which records the innermost handle and the wait in its task; later passes
 * test that wait and resume that handle. Killing a task destroys its coroutine frames but leaves
 * its list entry to the sweep at the end of a pass.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

namespace Zorvik::Platform {
RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* host) {
    if (!routine) return {};
    auto task = std::make_shared<RoutineTask>();
    task->scheduler_ = this;
    task->host_ = host;
    routine.h_.promise().task = task.get();
    task->leaf_ = routine.h_;
    task->root_ = std::move(routine);
    // Listed before the first run, so a StopAll for this host made during that run finds the task.
    tasks_.push_back(task);
    Resume(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Suspend(RoutineTask& task, std::coroutine_handle<> leaf, WaitSpec spec) {
    task.leaf_ = leaf;
    task.waitFrame_ = time_.frameCount;
    // The deadline is absolute: a wait of 0.5 made at time 10 ends at 10.5.
    if (spec.kind == WaitSpec::Kind::ScaledSeconds) task.waitUntil_ = time_.time + spec.seconds;
    if (spec.kind == WaitSpec::Kind::UnscaledSeconds) task.waitUntil_ = time_.unscaledTime + spec.seconds;
    task.wait_ = std::move(spec);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    task->running_ = true;
    task->leaf_.resume();
    task->running_ = false;
    // A stop requested while the routine ran is carried out here, once it is suspended.
    if (task->finished_ || task->stopRequested_) Kill(*task);
}

void RoutineScheduler::Kill(RoutineTask& task) {
    // A frame cannot be destroyed while it executes, so a routine that stops itself is only
    // marked, and Resume completes the kill.
    if (task.running_) {
        task.stopRequested_ = true;
        return;
    }
    // The task is put in its final state before the frames go, because destructors of the
    // routine's locals run then and may call back into the scheduler.
    task.finished_ = true;
    task.leaf_ = {};
    task.wait_.condition = nullptr;
    // Destroying the outermost frame destroys the nested ones it awaits.
    Routine dying = std::move(task.root_);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto t = handle.Task().lock(); t && t->scheduler_ == this) Kill(*t);
}

void RoutineScheduler::StopAll(const void* host) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto t = tasks_[i];
        if (t->host_ == host && !t->finished_) Kill(*t);
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto t = tasks_[i];
        if (!t->finished_) Kill(*t);
    }
    tasks_.clear();
}

bool RoutineScheduler::Ready(const RoutineTask& t, bool endOfFrame) const {
    using K = WaitSpec::Kind;
    if (endOfFrame) return t.wait_.kind == K::EndOfFrame && time_.frameCount >= t.waitFrame_;
    // A wait made in frame 7 is first tested here in frame 8, even if its time has already passed.
    if (t.wait_.kind == K::EndOfFrame || time_.frameCount <= t.waitFrame_) return false;
    switch (t.wait_.kind) {
        case K::NextFrame: return true;
        case K::ScaledSeconds: return time_.time + kTimeSlack >= t.waitUntil_;
        case K::UnscaledSeconds: return time_.unscaledTime + kTimeSlack >= t.waitUntil_;
        case K::Until: return !t.wait_.condition || t.wait_.condition();
        case K::Task: {
            auto other = t.wait_.task.lock();
            return !other || other->finished_;
        }
        case K::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::StepFrame() { Step(false); }

void RoutineScheduler::StepEndOfFrame() { Step(true); }

void RoutineScheduler::Step(bool endOfFrame) {
    ++stepping_;
    const std::size_t n = tasks_.size();  // routines started meanwhile wait for the next pass
    for (std::size_t i = 0; i < n; ++i) {
        auto t = tasks_[i];
        // The running check keeps a pass made from inside a routine from resuming that same
        // routine.
        if (t->finished_ || t->running_ || !Ready(*t, endOfFrame)) continue;
        Resume(t);
    }
    --stepping_;
    Sweep();
}

void RoutineScheduler::Sweep() {
    // Only the outermost pass erases; a nested one would shift the entries under the outer loop's
    // index.
    if (stepping_ == 0) std::erase_if(tasks_, [](const auto& t) { return t->finished_; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished_; }));
}

}  // namespace Zorvik::Platform
