#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"

namespace Zorvik::Platform {

class AssetLoader;

// Progress of one request to the AssetLoader. An operation completes on a
// later frame than its request, never inside the call that made it.
// Give it back with AssetLoader::Release when done with what it loaded.
class AssetOperation {
public:
    virtual ~AssetOperation() = default;
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;

    // What was asked for, for messages ("asset \"icon.coin\"").
    const std::string& What() const { return what_; }
    // 0 at the request, 1 once done.
    virtual float PercentComplete() const { return done_ ? 1.f : progress_; }
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    // Why it failed (naming the key and file), or empty.
    const std::string& Error() const { return error_; }
    bool Released() const { return released_; }

    // Runs once when the operation completes, or at once if it already has.
    // Never runs for an operation released before it completed.
    void OnCompleted(std::function<void()> fn);

protected:
    explicit AssetOperation(std::string what) : what_(std::move(what)) {}

private:
    friend class AssetLoader;
    void Complete(std::string error);
    // Done without the callbacks: released or abandoned.
    void Abandon(std::string error);
    // Drops what the operation hands out; called once it is released.
    virtual void DropResult() {}

    std::string what_;
    std::string error_;
    float progress_ = 0;
    bool done_ = false;
    bool released_ = false;
    std::vector<std::function<void()>> callbacks_;
    std::vector<std::string> held_;  // keys this operation holds a reference on
};

// `co_await op` in a routine waits (checking once per frame) until the
// operation is done and gives the operation back.
template <class Op>
struct AssetOperationAwaiter {
    std::shared_ptr<Op> op;
    WaitAwaiter wait;

    explicit AssetOperationAwaiter(std::shared_ptr<Op> o)
        : op(std::move(o)), wait(Wait::Until([p = op] { return !p || p->IsDone(); })) {}
    bool await_ready() const { return wait.await_ready(); }
    void await_suspend(Routine::Handle h) { wait.await_suspend(h); }
    std::shared_ptr<Op> await_resume() const { return op; }
};

template <class Op>
    requires std::derived_from<Op, AssetOperation>
AssetOperationAwaiter<Op> operator co_await(std::shared_ptr<Op> op) {
    return AssetOperationAwaiter<Op>(std::move(op));
}

}  // namespace Zorvik::Platform
