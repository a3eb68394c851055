/*
 * Wraps a subscribe function as a stream and derives further streams from it. Each operator
 * captures a copy of its source and, on subscription, subscribes to that source with a handler
 * that filters, converts or counts before calling the next one. Counters and previous values are
 * created per subscription, so two subscribers to one derived stream do not share them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// Payload of streams that carry no value.
struct Unit {
    bool operator==(const Unit&) const = default;
};

template <class T>
struct Pair {
    T Previous;
    T Current;
};

// A subscribable stream with a few operators. Operators build new streams;
// nothing is delivered until someone subscribes.
template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Handler)>;

    Observable() = default;
    explicit Observable(SubscribeFn fn) : subscribe_(std::move(fn)) {}

    Subscription Subscribe(Handler fn) const {
        // A default-constructed stream has no source: subscribing gives an empty subscription and
        // delivers nothing.
        if (!subscribe_) return Subscription();
        return subscribe_(std::move(fn));
    }
    Subscription Subscribe(std::function<void()> fn) const
        requires(!std::is_same_v<T, void>)
    {
        return Subscribe(Handler([f = std::move(fn)](const T&) { f(); }));
    }

    Observable<T> Where(std::function<bool(const T&)> pred) const {
        auto src = *this;
        return Observable<T>([src, pred](Handler fn) {
            return src.Subscribe([pred, fn](const T& v) {
                if (pred(v)) fn(v);
            });
        });
    }

    template <class F, class R = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<R> Select(F map) const {
        auto src = *this;
        return Observable<R>([src, map](std::function<void(const R&)> fn) {
            // The mapped value may be a temporary that lives only for this call, so a handler that
            // keeps it must copy it.
            return src.Subscribe([map, fn](const T& v) { fn(map(v)); });
        });
    }

    // The first `count` values, then the upstream subscription ends.
    Observable<T> Take(int count) const {
        auto src = *this;
        return Observable<T>([src, count](Handler fn) {
            struct State {
                Subscription upstream;
                int left;
            };
            auto st = std::make_shared<State>();
            st->left = count;
            if (count <= 0) return Subscription();
            // The state owns the upstream subscription, which may own this handler, so the handler
            // holds the state weakly to avoid a cycle. The returned subscription keeps the state
            // alive.
            std::weak_ptr<State> ws = st;
            auto up = src.Subscribe([ws, fn](const T& v) {
                auto s = ws.lock();
                if (!s || s->left <= 0) return;
                // Counted before the call, so a handler that publishes again cannot receive more
                // than `count` values.
                --s->left;
                fn(v);
                if (s->left == 0) s->upstream.Dispose();
            });
            // With Take(1) on a source that delivers its current value at once, `left` is already
            // 0 here, and the handler's Dispose found `upstream` still empty.
            if (st->left > 0)
                st->upstream = std::move(up);
            else
                up.Dispose();  // the source delivered at subscription time
            return Subscription([st] { st->upstream.Dispose(); });
        });
    }
    Observable<T> First() const { return Take(1); }
    Observable<T> First(std::function<bool(const T&)> pred) const { return Where(std::move(pred)).Take(1); }

    Observable<T> Skip(int count) const {
        auto src = *this;
        return Observable<T>([src, count](Handler fn) {
            auto seen = std::make_shared<int>(0);
            return src.Subscribe([seen, count, fn](const T& v) {
                // Skip(2) drops the values seen at counts 0 and 1 and passes the third.
                if ((*seen)++ >= count) fn(v);
            });
        });
    }

    // Each value with the one before it; the first value only primes it.
    Observable<Pair<T>> Pairwise() const {
        auto src = *this;
        return Observable<Pair<T>>([src](std::function<void(const Pair<T>&)> fn) {
            // Values 1, 4, 9 come out as the pairs (1, 4) and (4, 9).
            auto prev = std::make_shared<std::optional<T>>();
            return src.Subscribe([prev, fn](const T& v) {
                if (prev->has_value()) {
                    // The pair is copied out and `prev` updated before the call, so a value
                    // published by the handler is paired with this one.
                    Pair<T> p{**prev, v};
                    *prev = v;
                    fn(p);
                } else {
                    *prev = v;
                }
            });
        });
    }

private:
    SubscribeFn subscribe_;
};

}  // namespace Zorvik::Platform
