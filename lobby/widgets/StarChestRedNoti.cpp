/*
 * Asks the star chest manager whether the dot is due, returning no value without a manager.
 */
#include "lobby/widgets/StarChestRedNoti.h"

#include "features/starchest/StarChestManager.h"

namespace Emberlane {

std::optional<bool> StarChestRedNoti::Waiting() const {
    auto* manager = Zorvik::Features::StarChest::StarChestManager::Instance();
    if (!manager) return std::nullopt;
    return manager->CheckToShowRedNoti();
}

}  // namespace Emberlane
