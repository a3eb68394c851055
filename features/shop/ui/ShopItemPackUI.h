#pragma once

#include <memory>
#include <string>

#include "features/shop/ShopItemPack.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Features::Shop::UI {

// A shop entry bound to one pack (by catalog key): shows its picture, name,
// value and price, is shown only while the pack can be bought, and buys it
// with its button.
class ShopItemPackUI : public Platform::Component {
public:
    std::string itemReference;
    Platform::Handle<Platform::Button> purchaseButton;
    Platform::Handle<Platform::Image> itemIcon;
    Platform::Handle<Platform::Image> loadingIcon;
    Platform::Handle<Platform::TextLabel> itemNameTxt;
    Platform::Handle<Platform::TextLabel> amountTxt;
    Platform::Handle<Platform::TextLabel> priceTxt;

    ShopItemPack* Item() const { return item_.get(); }
    // A pack at hand instead of the load (tests and tools).
    void SetItem(std::shared_ptr<ShopItemPack> item);

    virtual void UpdateUI();
    virtual void Purchase();

protected:
    void Awake() override;
    // Loads the pack unless one was given.
    void Start() override;
    // After the pack is there and the entry updated.
    virtual void OnItemReady() {}

private:
    Platform::Routine Load();
    void Ready();

    std::shared_ptr<ShopItemPack> item_;
    bool bound_ = false;
};

}  // namespace Zorvik::Features::Shop::UI
