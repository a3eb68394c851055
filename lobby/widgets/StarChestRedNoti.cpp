#include "lobby/widgets/StarChestRedNoti.h"

#include "features/starchest/StarChestManager.h"
#include "platform/object/GameObject.h"

namespace Emberlane {

void StarChestRedNoti::Refresh() {
    auto* chest = Zorvik::Features::StarChest::StarChestManager::Instance();
    if (!chest) missing_.Note("StarChestRedNoti", "star chest");
    if (auto* dot = redNoti.Get()) dot->gameObject().SetActive(chest && chest->CheckToShowRedNoti());
}

}  // namespace Emberlane
