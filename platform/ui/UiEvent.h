#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// The listening side of a UI element's event (a click, a value change): what
// the element hands out. Only the element, holding the UiEvent, fires it.
template <class... Args>
class UiEventView {
public:
    using Listener = std::function<void(Args...)>;

    UiEventView(const UiEventView&) = delete;
    UiEventView& operator=(const UiEventView&) = delete;

    // The listener is called while the subscription lives; bind it to the
    // listener's owner with .AddTo(*this).
    [[nodiscard]] Subscription AddListener(Listener fn) {
        auto entry = std::make_shared<Entry>(Entry{std::move(fn), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> ws = state_;
        std::weak_ptr<Entry> we = entry;
        return Subscription([ws, we] {
            auto e = we.lock();
            if (!e) return;
            e->alive = false;
            if (auto st = ws.lock()) std::erase(st->entries, e);
        });
    }
    std::size_t ListenerCount() const { return state_->entries.size(); }

protected:
    UiEventView() = default;
    ~UiEventView() = default;

    struct Entry {
        Listener fn;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A UI element's event, held by the element. Invoke calls the listeners in
// the order added, over a snapshot: a listener removed meanwhile is skipped,
// one added meanwhile waits for the next invoke. A listener may destroy the
// element.
template <class... Args>
class UiEvent final : public UiEventView<Args...> {
public:
    UiEvent() = default;

    void Invoke(Args... args) {
        auto keep = this->state_;
        auto snapshot = keep->entries;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }
};

}  // namespace Zorvik::Platform
