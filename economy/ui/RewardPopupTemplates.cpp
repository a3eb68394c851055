/*
 * Builds the reward popup, its rows and its icon tiles in code and registers the builders as named
 * engine templates. BuildPopup gives its ShowRewardPopup the names of the row and icon templates,
 * and that component instantiates them when rewards are shown, so the names and the registrations
 * must agree. Icon size, spacing and icons per row come from shared constants, from which the
 * row's width is worked out.
 */
#include "economy/ui/RewardPopupTemplates.h"

#include <string>

#include "economy/ui/RewardIconUI.h"
#include "economy/ui/ShowRewardPopup.h"
#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/VerticalLayout.h"

namespace Zorvik::Features::Rewards {

using namespace Platform;

namespace {

constexpr Color kPanel = Color::Hex(0xFFF6E6);
constexpr Color kInk = Color::Hex(0x4A3657);
constexpr Color kRibbon = Color::Hex(0xFF8A1F);
constexpr Color kClaim = Color::Hex(0x3FB950);
constexpr Vec2 kPanelSize{900, 1240};
constexpr Vec2 kButtonSize{360, 136};

using UiBuild::Child;
using UiBuild::Fill;

// Reward labels are bold.
TextLabel& Label(GameObject& go, std::string text, float size, Color color) {
    return UiBuild::Label(go, std::move(text), size, color, true);
}

std::shared_ptr<Sprite> Rounded(Vec2 size, float radius) {
    // The name is made from the size alone, as in "reward.rounded.900x1240", so two shapes of one
    // size would share it whatever their radius. The four sizes used here all differ.
    return Sprite::Shape("reward.rounded." + std::to_string(static_cast<int>(size.x)) + "x" +
                             std::to_string(static_cast<int>(size.y)),
                         SpriteSource::Shape::RoundedRect, size, Color::White(), radius);
}

void BuildPopup(GameObject& root) {
    Engine& e = root.engine();
    root.AddComponent<Canvas>().SetSortingOrder(RewardPopupTemplates::kSortingOrder);

    auto& dim = Child(e, "Dim", root);
    RectTransform::Ensure(dim).Stretch();
    Fill(dim, nullptr, Color(0.08f, 0.04f, 0.12f, 0.62f), true);

    auto& panel = Child(e, "Panel", root);
    RectTransform::Ensure(panel).Place({0.5f, 0.5f}, kPanelSize);
    Fill(panel, Rounded(kPanelSize, 64), kPanel, true);

    // 740 wide, the panel's 900 less 160. The 66 used below is half the height of 132: as a radius
    // it rounds the ends into half circles, and as an offset it shifts the ribbon by half its
    // height.
    const Vec2 ribbonSize{kPanelSize.x - 160, 132};
    auto& ribbon = Child(e, "Ribbon", panel);
    RectTransform::Ensure(ribbon).Place({0.5f, 1}, ribbonSize, {0, 66});
    Fill(ribbon, Rounded(ribbonSize, 66), kRibbon, false);
    auto& title = Child(e, "Title", ribbon);
    RectTransform::Ensure(title).Stretch(24, 8, 24, 0);
    Label(title, "Rewards", 64, Color::White());

    auto& content = Child(e, "Content", panel);
    // Leaves 820 by 900 of the panel's 900 by 1240. Three rows of 260 with two gaps of 30 take 840
    // and fit; a fourth would not.
    RectTransform::Ensure(content).Stretch(40, 230, 40, 110);
    content.AddComponent<VerticalLayout>().SetSpacing(RewardPopupTemplates::kSpacing);

    auto& claim = Child(e, "ClaimButton", panel);
    auto& claimRect = RectTransform::Ensure(claim);
    claimRect.Place({0.5f, 0}, kButtonSize, {0, 64});
    // With the pivot on the bottom edge, the offset of 64 is the gap under the button. Its top is
    // then at 64 + 136 = 200, clear of the content's inset of 230.
    claimRect.SetPivot({0.5f, 0});
    auto& face = Fill(claim, Rounded(kButtonSize, 56), kClaim, true);
    auto& caption = Child(e, "Text", claim);
    RectTransform::Ensure(caption).Stretch(12, 6, 12, 0);
    Label(caption, "Claim", 56, Color::White());

    auto& popup = root.AddComponent<ShowRewards::ShowRewardPopup>();
    // Names are handed over, not built objects, because the popup makes fresh rows and icons each
    // time it is shown.
    popup.rewardIconPrefab = RewardPopupTemplates::kIcon;
    popup.linePrefab = RewardPopupTemplates::kLine;
    popup.maxRewardsPerLine = RewardPopupTemplates::kMaxPerLine;
    popup.content = Handle<GameObject>(content);
    auto& button = claim.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    // Claim only closes the popup; no reward is granted by the click. The listener holds the popup
    // by reference, so it is tied to the popup's life.
    button.OnClick().AddListener([&popup] { popup.Hide(); }).AddTo(popup);
    // Starts hidden; InternalShow switches the root on and Hide switches it off again.
    root.SetActive(false);
}

void BuildLine(GameObject& root) {
    // Three icons of 220 and two gaps of 30 make 720, which fits the content's 820. A larger
    // kMaxPerLine or kIconSize must still fit there.
    const Vec2 size{RewardPopupTemplates::kIconSize.x * RewardPopupTemplates::kMaxPerLine +
                        RewardPopupTemplates::kSpacing * (RewardPopupTemplates::kMaxPerLine - 1),
                    RewardPopupTemplates::kIconSize.y};
    RectTransform::Ensure(root).Place({0.5f, 0.5f}, size);
    root.AddComponent<HorizontalLayout>().SetSpacing(RewardPopupTemplates::kSpacing);
}

RewardIconUI& BuildIcon(GameObject& root) {
    Engine& e = root.engine();
    const Vec2 size = RewardPopupTemplates::kIconSize;
    RectTransform::Ensure(root).Place({0.5f, 0.5f}, size);
    Fill(root, Rounded(size, 36), Color::Hex(0xF3E2C7), false);

    auto& picture = Child(e, "Icon", root);
    // Leaves the picture 170 by 168 of the 220 by 260 tile.
    RectTransform::Ensure(picture).Stretch(25, 80, 25, 12);
    auto& image = Fill(picture, nullptr, Color::White(), false);
    // Keeps a sprite that isn't square from being pulled out of shape in the nearly square box.
    image.SetPreserveAspect(true);

    auto& text = Child(e, "Description", root);
    // A strip 68 high, 260 less 6 and 186. It ends at 74, just under the picture's inset of 80, so
    // changing one inset means checking the other.
    RectTransform::Ensure(text).Stretch(0, 6, 0, 186);
    auto& label = Label(text, "", 38, kInk);

    // Returned to the caller so that a variant of the tile can still adjust it after the build.
    auto& ui = root.AddComponent<RewardIconUI>();
    ui.icon = Handle<Image>(image);
    ui.description = Handle<TextLabel>(label);
    return ui;
}

}  // namespace

// Has to run before rewards are shown, since the popup asks the engine for its rows and icons by
// these names.
void RewardPopupTemplates::Register(Engine& engine) {
    engine.Templates().Register(kPopup, [](GameObject& root) { BuildPopup(root); });
    engine.Templates().Register(kLine, [](GameObject& root) { BuildLine(root); });
    engine.Templates().Register(kIcon, [](GameObject& root) { BuildIcon(root); });
    // The same tile as kIcon with the flag set afterwards, so an amount of 1 reads "x1" here and
    // stays blank in the popup.
    engine.Templates().Register(kOfferIcon, [](GameObject& root) { BuildIcon(root).showSingleAmount = true; });
}

}  // namespace Zorvik::Features::Rewards
