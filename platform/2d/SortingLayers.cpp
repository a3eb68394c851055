/*
 * Looks up named sorting layers in either direction by scanning one small constant table.
 */
#include "platform/2d/SortingLayers.h"

#include <array>

namespace Zorvik::Platform {
namespace {
// Entries must stay in ascending value order, since All() hands the table out as the back-to-front
// list.
constexpr std::array<SortingLayers::Entry, 6> kTable{{
    {"Background", SortingLayers::kBackground},
    {"Default", SortingLayers::kDefault},
    {"Board", SortingLayers::kBoard},
    {"Meals", SortingLayers::kMeals},
    {"Effects", SortingLayers::kEffects},
    {"Foreground", SortingLayers::kForeground},
}};
}  // namespace

std::span<const SortingLayers::Entry> SortingLayers::All() { return kTable; }

std::optional<int> SortingLayers::Find(std::string_view name) {
    for (const auto& e : kTable)
        if (e.name == name) return e.value;
    return std::nullopt;
}

std::string_view SortingLayers::NameOf(int layer) {
    for (const auto& e : kTable)
        if (e.value == layer) return e.name;
    // A value between the named ones, such as 150, ends up here.
    return {};
}

}  // namespace Zorvik::Platform
