/*
 * Maps a booster type to the name players read, and an item id to that name by going back through
 * the type.
 */
#include "play/booster/BoosterNames.h"

#include "play/booster/BoosterUI.h"

namespace Emberlane {

std::string BoosterNames::Of(BoosterType type) {
    switch (type) {
        case BoosterType::AutoPack: return "Auto Pack";
        case BoosterType::Shuffle: return "Shuffle";
        case BoosterType::TimeFreeze: return "Time Freeze";
        case BoosterType::Defrost: return "Defrost";
    }
    return {};
}

std::string BoosterNames::OfItem(std::string_view itemId) {
    // Tries each type's id in turn: "TimeFreeze" yields "Time Freeze", an unmatched id an empty
    // string.
    for (BoosterType type : {BoosterType::AutoPack, BoosterType::Shuffle, BoosterType::TimeFreeze, BoosterType::Defrost})
        if (BoosterUI::TypeName(type) == itemId) return Of(type);
    return {};
}

}  // namespace Emberlane
