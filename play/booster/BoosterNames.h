#pragma once

#include <string>
#include <string_view>

#include "play/player/BoosterType.h"

namespace Emberlane {

// What players read as each booster's name ("Auto Pack", "Shuffle", "Time
// Freeze", "Defrost"), for every screen that names one.
class BoosterNames {
public:
    static std::string Of(BoosterType type);
    // The name of the booster whose item id (BoosterUI::TypeName) is `itemId`;
    // empty for any other item.
    static std::string OfItem(std::string_view itemId);
};

}  // namespace Emberlane
