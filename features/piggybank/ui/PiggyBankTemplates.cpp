/*
 * Builds the piggy bank's screen, its bar markers and its withdraw entries in code, and registers
 * the builders under template keys. The panel knows the two smaller templates by key alone: its
 * bar and its withdraw list carry those names. The builders lay out objects and fill the
 * components' handles, while the amounts and rates are written later by the components themselves.
 */
#include "features/piggybank/ui/PiggyBankTemplates.h"

#include "economy/ui/SliderMilestone.h"
#include "features/piggybank/ui/PiggyBankCurrentAmountUI.h"
#include "features/piggybank/ui/PiggyBankDepositBtn.h"
#include "features/piggybank/ui/PiggyBankDepositUI.h"
#include "features/piggybank/ui/PiggyBankSliderUI.h"
#include "features/piggybank/ui/PiggyBankWithdrawItemUI.h"
#include "features/piggybank/ui/PiggyBankWithdrawPartUI.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/VerticalLayout.h"
#include "play/look/BindClick.h"
#include "play/look/CatalogSprites.h"
#include "play/look/PanelCloser.h"
#include "play/look/PopupBuild.h"
#include "services/notify/PopupWidgets.h"

namespace Zorvik::Features::PiggyBank::UI {

using namespace Platform;
using B = Emberlane::PopupBuild;
using W = Utilities::NotifyPopup::PopupWidgets;
using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;

namespace {

constexpr Color kTrack = Color::Hex(0xE8D7BE);
constexpr Color kPink = Color::Hex(0xFF7FA8);
constexpr Color kRow = Color::Hex(0xF3E4CC);
constexpr Vec2 kPanelSize{980, 1460};
constexpr Vec2 kRowSize{900, 150};
constexpr Vec2 kRowButton{260, 110};

// The value text starts empty and the root gets no size here; the bar's own marker size is set in
// BuildPanel.
void BuildMarker(GameObject& go) {
    Engine& e = go.engine();
    auto& marker = go.AddComponent<UIComponents::SliderMilestone>();
    RectTransform::Ensure(go);
    auto& sep = Child(e, "Separator", go);
    RectTransform::Ensure(sep).Place({0.5f, 0.5f}, {6, 64});
    marker.separator = Handle<Image>(&Fill(sep, nullptr, W::kInk));
    auto& icon = Child(e, "Icon", go);
    RectTransform::Ensure(icon).Stretch();
    marker.IconImage = Handle<Image>(&Fill(icon, Emberlane::CatalogSprites::Of(e, "icon.coin"), Color::White()));
    auto& value = Child(e, "Value", go);
    RectTransform::Ensure(value).Place({0.5f, 0.5f}, {160, 50});
    marker.ValueText = Handle<TextLabel>(&Label(value, "", 38, W::kInk, true));
}

// A rounded button with a caption, at the right of a row.
Button& RowButton(GameObject& row, const char* name, Color color, const std::string& caption) {
    Engine& e = row.engine();
    auto& go = Child(e, name, row);
    // Anchored to the middle of the row's right edge and moved 20 inwards. Both buttons of a
    // withdraw entry get this same place, which works because PiggyBankWithdrawItemUI::Setup
    // leaves just one of them active.
    RectTransform::Ensure(go).Place({1, 0.5f}, kRowButton, {-20, 0});
    auto& face = Fill(go, W::Rounded(kRowButton, 40), color, true);
    auto& text = Child(e, "Caption", go);
    RectTransform::Ensure(text).Stretch();
    Label(text, caption, 40, Color::White(), true);
    auto& button = go.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    return button;
}

void BuildWithdrawItem(GameObject& go) {
    Engine& e = go.engine();
    RectTransform::Ensure(go).SetSizeDelta(kRowSize);
    Fill(go, W::Rounded(kRowSize, 36), kRow);
    auto& item = go.AddComponent<PiggyBankWithdrawItemUI>();
    auto& mult = Child(e, "Multiplier", go);
    RectTransform::Ensure(mult).Place({0, 0.5f}, {110, 110}, {20, 0});
    Fill(mult, W::Rounded({110, 110}, 40), kPink);
    auto& multText = Child(e, "Text", mult);
    RectTransform::Ensure(multText).Stretch();
    item.multiplierText = Handle<TextLabel>(&Label(multText, "", 56, Color::White(), true));
    auto& amount = Child(e, "Amount", go);
    // The text takes what the two sides leave. On the left, 150 covers the badge's 20 + 110 and a
    // gap of 20; on the right, 260 + 40 covers the button, its inset of 20 and another gap of 20.
    // Of the row's 900 that leaves 450.
    RectTransform::Ensure(amount).Stretch(150, 0, kRowButton.x + 40, 0);
    item.amountText = Handle<TextLabel>(&Label(amount, "", 32, W::kInk, true));
    item.freeBtn = Handle<Button>(&RowButton(go, "FreeButton", W::kYes, "Claim"));
    item.watchAdsBtn = Handle<Button>(&RowButton(go, "WatchAdsButton", W::kRibbon, "Watch ad"));
}

// Offsets run down from the panel's top and are matched by hand: the pig at 140 with height 220
// ends at 360, and the amount starts at 370. Making one part taller means moving those below it.
void BuildPanel(GameObject& root) {
    Engine& e = root.engine();
    B::Root(root, PiggyBankTemplates::kSortingOrder);
    auto& panel = B::Panel(root, kPanelSize, "Piggy Bank");

    auto& pig = Child(e, "Piggy", panel);
    RectTransform::Ensure(pig).Place({0.5f, 1}, {220, 220}, {0, -140});
    Fill(pig, Emberlane::CatalogSprites::Of(e, "icon.piggybank"), Color::White());

    auto& amount = Child(e, "CurrentAmount", panel);
    RectTransform::Ensure(amount).Place({0.5f, 1}, {600, 90}, {0, -370});
    // A placeholder until PiggyBankCurrentAmountUI writes the bank's amount. That component looks
    // for the label on its own object, so the two must stay together.
    Label(amount, "0", 80, W::kInk, true);
    amount.AddComponent<PiggyBankCurrentAmountUI>();

    // The bar, its markers on it and the pin riding the value.
    auto& bar = Child(e, "MilestoneBar", panel);
    RectTransform::Ensure(bar).Place({0.5f, 1}, {720, 44}, {0, -530});
    Fill(bar, W::Rounded({720, 44}, 22), kTrack);
    auto& fillArea = Child(e, "FillArea", bar);
    RectTransform::Ensure(fillArea).Stretch(4, 4, 4, 4);
    auto& fill = Child(e, "Fill", fillArea);
    RectTransform::Ensure(fill).Stretch();
    // Sized to the area inside the margins of 4: 720 - 8 = 712 and 44 - 8 = 36, with the radius
    // going from 22 to 18.
    Fill(fill, W::Rounded({712, 36}, 18), kPink);
    auto& slider = bar.AddComponent<Slider>();
    slider.SetRange(0, 1);
    // The bar only reports the bank's amount, so the player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&RectTransform::Ensure(fill));
    auto& pin = Child(e, "Pin", bar);
    RectTransform::Ensure(pin).SetSizeDelta({70, 70});
    auto& pinImage = Fill(pin, Emberlane::CatalogSprites::Of(e, "icon.piggybank"), Color::White());
    auto& bank = bar.AddComponent<PiggyBankSliderUI>();
    bank.pinImg = Handle<Image>(&pinImage);
    bank.milestonePrefab = PiggyBankTemplates::kMarker;
    bank.milestoneSize = 64;
    bank.textOffset = 62;
    bank.pinYOffset = 62;

    // The deposit's rate on one line: what it takes, an arrow, what it adds.
    auto& deposit = panel.AddComponent<PiggyBankDepositUI>();
    auto& rate = Child(e, "DepositRate", panel);
    RectTransform::Ensure(rate).Place({0.5f, 1}, {kRowSize.x, 80}, {0, -690});
    auto half = [&](const char* name, float anchorX, HorizontalAlign align) -> TextLabel& {
        auto& go = Child(e, name, rate);
        // Each half is 900 / 2 - 40 = 410 wide, so the two leave 80 in the middle, the width of
        // the arrow. The left text is aligned right and the right text left, which keeps both
        // close to it.
        RectTransform::Ensure(go).Place({anchorX, 0.5f}, {kRowSize.x / 2 - 40, 80});
        auto& text = Label(go, "", 48, W::kInk, false);
        text.SetAlignment({align, VerticalAlign::Middle});
        return text;
    };
    deposit.depositText = Handle<TextLabel>(&half("DepositText", 0, HorizontalAlign::Right));
    deposit.outputText = Handle<TextLabel>(&half("OutputText", 1, HorizontalAlign::Left));
    auto& arrow = Child(e, "Arrow", rate);
    RectTransform::Ensure(arrow).Place({0.5f, 0.5f}, {80, 80});
    Label(arrow, "\xE2\x86\x92", 48, W::kInk, true);

    B::Line(panel, "WithdrawTitle", 790, "Break the bank", 50);
    auto& list = Child(e, "WithdrawList", panel);
    // Room for two rows and the gap between them: 2 * 150 + 24 = 324. The gap repeats the spacing
    // given to the layout below, so change both together.
    RectTransform::Ensure(list).Place({0.5f, 1}, {kRowSize.x, 2 * kRowSize.y + 24}, {0, -870});
    list.AddComponent<VerticalLayout>().SetSpacing(24);
    auto& withdraw = panel.AddComponent<PiggyBankWithdrawPartUI>();
    withdraw.itemPrefab = PiggyBankTemplates::kWithdrawItem;
    withdraw.content = Handle<GameObject>(list);

    auto& depositBtn = B::Button(panel, "DepositButton", 0.5f, 60, W::kYes, "Deposit");
    auto& depositer = depositBtn.gameObject().AddComponent<PiggyBankDepositBtn>();
    Emberlane::BindClick(depositer, &depositBtn, [&depositer] { depositer.Deposit(); });
    root.AddComponent<Emberlane::PanelCloser>().buttons.push_back(Handle<Button>(B::Close(panel)));
}

}  // namespace

// Has to run before the panel is used, since its withdraw list instantiates entries by these keys.
void PiggyBankTemplates::Register(Engine& engine) {
    engine.Templates().Register(kPanel, BuildPanel);
    engine.Templates().Register(kMarker, BuildMarker);
    engine.Templates().Register(kWithdrawItem, BuildWithdrawItem);
}

}  // namespace Zorvik::Features::PiggyBank::UI
