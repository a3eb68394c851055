#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// A stream without a value. Delivery is synchronous, in subscription order,
// over a snapshot of the subscribers taken when publishing starts: a handler
// disposed meanwhile is skipped, one added meanwhile is not called for this
// value. Handlers may publish again; the subject may be destroyed by a handler.
template <class T>
class Subject {
public:
    using Handler = std::function<void(const T&)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Subscription Subscribe(Handler fn) { return Attach(state_, std::move(fn)); }

    void OnNext(const T& value) {
        if (state_->slots.empty()) return;
        auto keep = state_;
        auto snapshot = keep->slots;
        for (auto& slot : snapshot)
            if (slot->alive) slot->fn(value);
    }
    void OnNext()
        requires std::is_same_v<T, Unit>
    {
        OnNext(Unit{});
    }

    std::size_t SubscriberCount() const { return state_->slots.size(); }
    bool HasSubscribers() const { return !state_->slots.empty(); }

    // The stream side alone. It stays valid after the subject is gone
    // (it then delivers nothing).
    Observable<T> AsObservable() const {
        std::weak_ptr<State> ws = state_;
        return Observable<T>([ws](Handler fn) { return Attach(ws.lock(), std::move(fn)); });
    }

private:
    struct Slot {
        Handler fn;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };

    static Subscription Attach(const std::shared_ptr<State>& st, Handler fn) {
        if (!st) return Subscription();
        auto slot = std::make_shared<Slot>(Slot{std::move(fn), true});
        st->slots.push_back(slot);
        std::weak_ptr<State> ws = st;
        std::weak_ptr<Slot> wslot = slot;
        return Subscription([ws, wslot] {
            auto s = wslot.lock();
            if (!s) return;
            s->alive = false;
            if (auto state = ws.lock()) std::erase(state->slots, s);
        });
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Zorvik::Platform
