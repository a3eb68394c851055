#pragma once

#include <memory>
#include <utility>

#include "platform/rx/Subject.h"

namespace Zorvik::Platform {

// A value with a change stream. A new subscriber gets the current value at
// once; setting the value it already holds is silent; the value is stored
// before subscribers are told.
template <class T>
class ReactiveValue {
public:
    using Handler = std::function<void(const T&)>;

    ReactiveValue() = default;
    explicit ReactiveValue(T initial) { core_->value = std::move(initial); }
    ReactiveValue(const ReactiveValue&) = delete;
    ReactiveValue& operator=(const ReactiveValue&) = delete;

    const T& Value() const { return core_->value; }
    void SetValue(T v) {
        if (v == core_->value) return;
        SetValueAndForceNotify(std::move(v));
    }
    void SetValueAndForceNotify(T v) {
        auto keep = core_;
        keep->value = std::move(v);
        T copy = keep->value;  // a handler may set the value again
        keep->changes.OnNext(copy);
    }

    Subscription Subscribe(Handler fn) { return Attach(core_, std::move(fn)); }

    // Current value to each new subscriber, then every change. Valid after
    // the value is gone (it then delivers nothing).
    Observable<T> AsObservable() const {
        std::weak_ptr<Core> wc = core_;
        return Observable<T>([wc](Handler fn) { return Attach(wc.lock(), std::move(fn)); });
    }
    // Changes only, without the current value.
    Observable<T> Changes() const { return core_->changes.AsObservable(); }
    std::size_t SubscriberCount() const { return core_->changes.SubscriberCount(); }

private:
    struct Core {
        T value{};
        Subject<T> changes;
    };
    static Subscription Attach(const std::shared_ptr<Core>& core, Handler fn) {
        if (!core) return Subscription();
        fn(core->value);
        return core->changes.Subscribe(std::move(fn));
    }
    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace Zorvik::Platform
