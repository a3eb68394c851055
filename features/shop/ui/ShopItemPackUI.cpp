/*
 * Fills a shop entry from its pack and passes the button's click on to that pack. The pack comes
 * from Load, which Start begins, or from SetItem; both end in Ready, which binds the button,
 * updates the widgets and then calls OnItemReady, so a subclass finds the entry already filled.
 */
#include "features/shop/ui/ShopItemPackUI.h"

#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "play/look/BindClick.h"

namespace Zorvik::Features::Shop::UI {

void ShopItemPackUI::Awake() {
    if (auto* loading = loadingIcon.Get()) loading->gameObject().SetActive(false);
}

void ShopItemPackUI::Start() {
    // A pack set before Start is kept, and the catalog key is then not needed.
    if (item_) return;
    if (itemReference.empty()) {
        Platform::Log::Warning("Shop entry \"" + gameObject().Name() + "\" names no pack");
        return;
    }
    StartRoutine(Load());
}

Platform::Routine ShopItemPackUI::Load() {
    auto load = engine().Service<Platform::AssetLoader>().LoadAsset<ShopItemPack>(itemReference);
    co_await load;
    // A load that succeeded can still hold no pack, so the result is tested as well.
    if (!load->Succeeded() || !load->Result()) {
        Platform::Log::Warning("Shop entry \"" + gameObject().Name() + "\": the pack \"" + itemReference +
                               "\" did not load: " + load->Error());
        co_return;
    }
    item_ = load->Result();
    Ready();
}

void ShopItemPackUI::SetItem(std::shared_ptr<ShopItemPack> item) {
    item_ = std::move(item);
    Ready();
}

void ShopItemPackUI::Ready() {
    // Ready runs again for each SetItem, and bound_ keeps the click from being bound a second
    // time. The handler calls the virtual Purchase, so a subclass's own version runs.
    if (!bound_) Emberlane::BindClick(*this, purchaseButton.Get(), [this] { Purchase(); });
    bound_ = true;
    UpdateUI();
    OnItemReady();
}

void ShopItemPackUI::UpdateUI() {
    if (!item_) return;
    gameObject().SetActive(item_->CanPurchase());
    // Each widget is optional: a handle that gives null is skipped.
    if (auto* icon = itemIcon.Get()) icon->SetSprite(item_->ItemImage());
    if (auto* t = itemNameTxt.Get()) t->SetPlainText(item_->Name());
    if (auto* t = amountTxt.Get()) t->SetPlainText(item_->GetValue());
    if (auto* t = priceTxt.Get()) t->SetPlainText(item_->GetPricing());
}

void ShopItemPackUI::Purchase() {
    // The pack can be null here, since SetItem binds the button even when it is given none.
    if (item_) item_->Purchase();
}

}  // namespace Zorvik::Features::Shop::UI
