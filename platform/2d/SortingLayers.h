#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Zorvik::Platform {

// Named sorting layers. A sorting layer is just an int: lower layers draw
// first (further back). The names below are the game's table; the gaps of
// 100 leave room for layers in between, which are valid without a name.
//   Background -100, Default 0, Board 100, Meals 200, Effects 300, Foreground 400
class SortingLayers {
public:
    static constexpr int kBackground = -100;
    static constexpr int kDefault = 0;
    static constexpr int kBoard = 100;
    static constexpr int kMeals = 200;
    static constexpr int kEffects = 300;
    static constexpr int kForeground = 400;

    struct Entry {
        std::string_view name;
        int value;
    };

    // Every named layer, back to front.
    static std::span<const Entry> All();
    // Exact, case-sensitive match; nullopt for an unknown name.
    static std::optional<int> Find(std::string_view name);
    // The layer's name, or empty for an unnamed value.
    static std::string_view NameOf(int layer);
};

}  // namespace Zorvik::Platform
