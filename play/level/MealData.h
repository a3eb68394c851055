#pragma once

#include <array>

#include "platform/assets/AssetReader.h"

namespace Emberlane {

// Meal ids: 0 no piece, 1..999 a kind, kind + 1000 the kind frozen, -kind
// the kind hidden.
namespace MealId {
inline constexpr int kFrozenOffset = 1000;
inline bool IsFrozen(int id) { return id > kFrozenOffset; }
inline bool IsHidden(int id) { return id < 0; }
// The kind an id stands for; 0 for an empty position.
inline int Kind(int id) { return id > kFrozenOffset ? id - kFrozenOffset : (id < 0 ? -id : id); }
// Whether an id has one of the forms above (1000 and 2000 or more, -1000 or
// less, have none).
inline bool IsValid(int id) { return id > -kFrozenOffset && id < 2 * kFrozenOffset && id != kFrozenOffset; }
}  // namespace MealId

// The three meal ids of one set: the grill's start or one queued plate.
struct MealData {
    std::array<int, 3> meals{};

    void Read(const Zorvik::Platform::AssetReader& in) {
        std::vector<int> ids;
        if (!in.Read("meals", ids)) return;
        if (ids.size() != meals.size()) {
            in.Warn("meals", "should hold 3 ids");
            return;
        }
        for (std::size_t i = 0; i < meals.size(); ++i) meals[i] = ids[i];
    }

    bool operator==(const MealData&) const = default;
};

}  // namespace Emberlane
