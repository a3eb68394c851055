#pragma once

#include <functional>
#include <vector>

#include "platform/EngineService.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// Callbacks handed back to the main loop: each runs at the start of a later
// frame (in the input phase), never inside the call that posted it. Outside
// services answer through it.
class MainLoopQueue final : public EngineService {
public:
    explicit MainLoopQueue(Engine& engine);
    ~MainLoopQueue() override;

    // Runs `fn` `framesLater` frames from now (at least one).
    void Post(std::function<void()> fn, int framesLater = 1);
    // Runs `fn` once `seconds` of unscaled time have passed (on a later frame).
    void PostAfter(double seconds, std::function<void()> fn);
    std::size_t PendingCount() const { return pending_.size(); }

private:
    void Run();
    struct Item {
        long dueFrame;
        double dueTime;
        std::function<void()> fn;
    };
    Engine& engine_;
    std::vector<Item> pending_;
    Subscription hook_;
};

}  // namespace Zorvik::Platform
