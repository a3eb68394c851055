#pragma once

#include "features/shop/ui/ShopItemPackUI.h"
#include "platform/object/GameObject.h"

namespace Zorvik::Features::Shop::UI {

// An entry with a promotional part, hidden once the pack was ever granted.
class PromoShopItemPackUI : public ShopItemPackUI {
public:
    Platform::Handle<Platform::GameObject> promoPart;

protected:
    void OnItemReady() override;
};

}  // namespace Zorvik::Features::Shop::UI
