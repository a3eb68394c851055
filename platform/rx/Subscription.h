#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Zorvik::Platform {

class CompositeSubscription;

// RAII handle on one subscription: disposing (or destroying) it stops delivery.
// Disposing twice is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    Subscription(Subscription&& o) noexcept : dispose_(std::exchange(o.dispose_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Dispose();
            dispose_ = std::exchange(o.dispose_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto d = std::exchange(dispose_, nullptr)) d();
    }
    bool IsDisposed() const { return !dispose_; }

    // Hands the subscription to a group, or to anything with Subscriptions()
    // returning a CompositeSubscription (a component binds it to its lifetime).
    void AddTo(CompositeSubscription& group) &&;
    template <class Owner>
        requires requires(Owner& o) { o.Subscriptions(); }
    void AddTo(Owner& owner) && {
        std::move(*this).AddTo(owner.Subscriptions());
    }

private:
    std::function<void()> dispose_;
};

// A group of subscriptions disposed together. Adding to a disposed group
// disposes the newcomer at once.
class CompositeSubscription {
public:
    CompositeSubscription() = default;
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;
    ~CompositeSubscription() { Dispose(); }

    void Add(Subscription s) {
        if (disposed_) {
            s.Dispose();
            return;
        }
        items_.push_back(std::move(s));
    }
    // Disposes every member; the group stays usable.
    void Clear() {
        auto items = std::move(items_);
        items_.clear();
        for (auto& s : items) s.Dispose();
    }
    // Disposes every member; later additions are disposed at once.
    void Dispose() {
        disposed_ = true;
        Clear();
    }
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
    bool disposed_ = false;
};

inline void Subscription::AddTo(CompositeSubscription& group) && { group.Add(std::move(*this)); }

}  // namespace Zorvik::Platform
