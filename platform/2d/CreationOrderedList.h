#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zorvik::Platform {

// A process-wide increasing number; 2D components take one when constructed
// so "creation order" is a total order across objects and scenes.
inline std::uint64_t NextCreationSerial() {
    static std::uint64_t next = 0;
    return ++next;
}

// Non-owning list of items kept sorted by T::CreationSerial(). Used by the
// 2D registries: an item joins in its OnEnable and leaves in its OnDisable,
// which the world always runs before freeing a component, so every pointer
// held here is alive.
template <class T>
class CreationOrderedList {
public:
    void Add(T& item) {
        auto it = Find(item);
        if (it != items_.end() && *it == &item) return;
        items_.insert(it, &item);
    }
    void Remove(T& item) {
        auto it = Find(item);
        if (it != items_.end() && *it == &item) items_.erase(it);
    }
    const std::vector<T*>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

private:
    typename std::vector<T*>::iterator Find(const T& item) {
        return std::lower_bound(items_.begin(), items_.end(), item.CreationSerial(),
                                [](const T* a, std::uint64_t s) { return a->CreationSerial() < s; });
    }
    std::vector<T*> items_;
};

}  // namespace Zorvik::Platform
