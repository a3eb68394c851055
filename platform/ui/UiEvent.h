#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Zorvik::Platform {

// Listeners of a UI element's event (a click, a value change). Invoke calls
// them in the order added, over a snapshot: a listener removed meanwhile is
// skipped, one added meanwhile waits for the next invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // The id removes the listener again; ids are never 0.
    int AddListener(Listener fn) {
        int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
        return id;
    }
    bool RemoveListener(int id) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e->id == id; });
        if (it == entries_.end()) return false;
        (*it)->alive = false;
        entries_.erase(it);
        return true;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }
    std::size_t ListenerCount() const { return entries_.size(); }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace Zorvik::Platform
