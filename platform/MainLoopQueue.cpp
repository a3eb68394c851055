/*
 * Keeps posted callbacks until both their frame and their unscaled time have come, then runs them
 * from an input hook.
 */
#include "platform/MainLoopQueue.h"

#include "platform/Engine.h"

#include <algorithm>

namespace Zorvik::Platform {

MainLoopQueue::MainLoopQueue(Engine& engine)
    : engine_(engine), hook_(engine.AddHook(Engine::Phase::Input, HookOrder::kMainLoopQueue, [this] { Run(); })) {}

MainLoopQueue::~MainLoopQueue() = default;

void MainLoopQueue::Post(std::function<void()> fn, int framesLater) {
    pending_.push_back({engine_.Time().frameCount + std::max(1, framesLater), 0, std::move(fn)});
}

void MainLoopQueue::PostAfter(double seconds, std::function<void()> fn) {
    // The frame bound keeps a wait of zero seconds from running in the current frame.
    pending_.push_back({engine_.Time().frameCount + 1, engine_.Time().unscaledTime + seconds, std::move(fn)});
}

void MainLoopQueue::Run() {
    const long frame = engine_.Time().frameCount;
    const double now = engine_.Time().unscaledTime + kTimeSlack;
    // Due callbacks are moved out before any runs, because one may post again and reallocate
    // pending_. They run in the order they were posted.
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->dueFrame <= frame && it->dueTime <= now) {
            due.push_back(std::move(it->fn));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) fn();
}

}  // namespace Zorvik::Platform
