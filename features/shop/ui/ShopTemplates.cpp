/*
 * Builds the shop panel in code and registers its builder as a template. Row makes one entry of
 * the given component type, sets its pack key and connects the picture, labels and button through
 * handles. BuildShop stacks three such rows, adds what the advert and promotional entries need
 * beyond that, and hands the close button to a PanelCloser. The labels of a row start empty
 * because the entry fills them once its pack is there.
 */
#include "features/shop/ui/ShopTemplates.h"

#include <string>

#include "features/shop/ui/PromoShopItemPackUI.h"
#include "features/shop/ui/ShopItemPackUI.h"
#include "features/shop/ui/WatchAdsItemPackUI.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/VerticalLayout.h"
#include "play/look/PanelCloser.h"
#include "play/look/PopupBuild.h"
#include "play/outcome/OutcomeTemplates.h"
#include "services/notify/PopupWidgets.h"

namespace Zorvik::Features::Shop::UI {

using namespace Platform;
using B = Emberlane::PopupBuild;
using W = Utilities::NotifyPopup::PopupWidgets;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;

namespace {

constexpr Vec2 kRow{860, 210};
constexpr Vec2 kBuyButton{260, 120};
// The picture covers 24 to 174, so text from 190 leaves a gap of 16. The same gap is kept before
// the button, which gives a text width of 860 - 190 - 24 - 260 - 16 = 370.
constexpr float kTextLeft = 190;
// The name and value between the picture and the button.
constexpr float kTextWidth = kRow.x - kTextLeft - 24 - kBuyButton.x - 16;
constexpr Color kRowColor = Color::Hex(0xF3E4CC);
constexpr Color kAdvert = Color::Hex(0x7A5AF8);

// One entry's row: picture, name, value and the price on its button.
template <class Entry>
Entry& Row(GameObject& list, const char* name, const char* pack, Color buttonColor) {
    Engine& e = list.engine();
    auto& row = Child(e, name, list);
    RectTransform::Ensure(row).SetSizeDelta(kRow);
    Fill(row, W::Rounded(kRow, 40), kRowColor);
    // Added before the child widgets so that each handle can be stored in it as its widget is
    // made.
    auto& entry = row.AddComponent<Entry>();
    // ShopItemPackUI::Start loads by this key, so it has to be set before the entry starts.
    entry.itemReference = pack;
    auto& icon = Child(e, "Icon", row);
    RectTransform::Ensure(icon).Place({0, 0.5f}, {150, 150}, {24, 0});
    // No sprite yet; ShopItemPackUI::UpdateUI sets the pack's picture.
    entry.itemIcon = Handle<Image>(&Fill(icon, nullptr, Color::White()));
    auto& title = Child(e, "Name", row);
    RectTransform::Ensure(title).Place({0, 1}, {kTextWidth, 70}, {kTextLeft, -30});
    entry.itemNameTxt = Handle<TextLabel>(&Label(title, "", 44, W::kInk, true));
    auto& amount = Child(e, "Amount", row);
    RectTransform::Ensure(amount).Place({0, 0}, {kTextWidth, 90}, {kTextLeft, 20});
    entry.amountTxt = Handle<TextLabel>(&Label(amount, "", 30, W::kInk, false));
    auto& buy = Child(e, "BuyButton", row);
    RectTransform::Ensure(buy).Place({1, 0.5f}, kBuyButton, {-24, 0});
    auto& face = Fill(buy, W::Rounded(kBuyButton, 44), buttonColor, true);
    auto& price = Child(e, "Price", buy);
    RectTransform::Ensure(price).Stretch();
    entry.priceTxt = Handle<TextLabel>(&Label(price, "", 40, Color::White(), true));
    auto& button = buy.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    entry.purchaseButton = Handle<Button>(button);
    return entry;
}

void BuildShop(GameObject& root) {
    Engine& e = root.engine();
    B::Root(root, Emberlane::OutcomeTemplates::kShopOrder);
    auto& panel = B::Panel(root, {920, 1120}, "Shop");
    B::Line(panel, "Message", 150, "Top up and keep playing", 46);
    auto& list = Child(e, "Packs", panel);
    // Three rows of 210 and two gaps of 24 make a height of 678, so the list runs from 250 to 928
    // of the panel's 1120. A further row needs both factors raised, and the 24 has to match the
    // spacing set below.
    RectTransform::Ensure(list).Place({0.5f, 1}, {kRow.x, 3 * kRow.y + 2 * 24}, {0, -250});
    list.AddComponent<VerticalLayout>().SetSpacing(24);

    // Row returns the entry by its own type, so fields that ShopItemPackUI lacks, such as
    // placementId, can be set on it.
    auto& gift = Row<WatchAdsItemPackUI>(list, "CoinGift", "shop.coin_gift", kAdvert);
    gift.placementId = "shop_coins";
    Row<ShopItemPackUI>(list, "StarCoins", "shop.star_coins", W::kYes);
    auto& bundle = Row<PromoShopItemPackUI>(list, "StarterBundle", "shop.starter_bundle", W::kYes);
    auto& promo = Child(e, "Promo", bundle.gameObject());
    // As wide as the buy button and raised 20 over the row's top edge, which stays within the gap
    // of 24 to the row above. The other 36 of its height lie inside the row, ending 9 above the
    // button, whose top is at (210 - 120) / 2 = 45.
    RectTransform::Ensure(promo).Place({1, 1}, {kBuyButton.x, 56}, {-24, 20});
    Fill(promo, W::Rounded({kBuyButton.x, 56}, 28), W::kRibbon);
    auto& promoText = Child(e, "Text", promo);
    RectTransform::Ensure(promoText).Stretch();
    Label(promoText, "BEST VALUE", 28, Color::White(), true);
    // PromoShopItemPackUI deactivates this object, and the text goes with it as its child.
    bundle.promoPart = Handle<GameObject>(promo);

    root.AddComponent<Emberlane::PanelCloser>().buttons.push_back(Handle<Button>(B::Close(panel)));
}

}  // namespace

void ShopTemplates::Register(Engine& engine) {
    // Hands over the function, not a panel, so registering creates no objects here.
    engine.Templates().Register(Emberlane::OutcomeTemplates::kShopInGame, BuildShop);
}

}  // namespace Zorvik::Features::Shop::UI
