/*
 * Builds the loading screen and the boot driver in code. Register stores a builder with the scene
 * manager; Build creates the camera, one canvas with the decoration and the progress bar, then the
 * driver. References run one way: the BootLoadingProgress view holds the LoadingProgressWithPin
 * and the percent label, and that component holds the slider and the pin. The driver gets no link
 * to the view here; its progress is published through Boot::Progress().
 */
#include "core/boot/BootScene.h"

#include "core/ui/BootLoadingProgress.h"
#include "platform/2d/Camera2D.h"
#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiBuild.h"

namespace Zorvik::Demo {

using namespace Platform;

namespace {

// Shared by the camera's clear colour and the full-screen background image, so the two match.
constexpr Color kNight = Color::Hex(0x2B1838);
constexpr Color kEmber = Color::Hex(0xFF8A1F);
constexpr Color kCream = Color::Hex(0xFFE2B8);

GameObject& UiObject(Engine& e, const char* name, Transform& parent) {
    return UiBuild::Child(e, name, parent.gameObject());
}

Image& AddImage(GameObject& go, std::shared_ptr<Sprite> sprite, Color color = Color::White()) {
    return UiBuild::Fill(go, std::move(sprite), color);
}

}  // namespace

void BootScene::Register(Engine& engine, DriverFactory makeDriver) {
    // The lambda holds its own copy of the factory, so the scene can be built after this call has
    // returned and its parameter is gone.
    engine.Scenes().Register(kName, 0, [makeDriver](Engine& e) { Build(e, makeDriver); });
}

void BootScene::Build(Engine& e, const DriverFactory& makeDriver) {
    auto& cameraObject = e.CreateObject("Main Camera");
    cameraObject.AddComponent<Camera2D>().SetBackgroundColor(kNight);

    auto& canvasObject = e.CreateObject("BootCanvas");
    canvasObject.AddComponent<Canvas>();
    Transform& root = canvasObject.transform();

    auto& background = UiObject(e, "Background", root);
    RectTransform::Ensure(background).Stretch();
    AddImage(background, nullptr, kNight);

    // Two faint circles share one centre; where the smaller lies over the larger, their 0.12
    // alphas blend to about 0.23 (1 - 0.88 * 0.88), which makes a stronger middle.
    auto& glow = UiObject(e, "Glow", root);
    RectTransform::Ensure(glow).Place({0.5f, 0.58f}, {860, 860});
    AddImage(glow, Sprite::Shape("glow", SpriteSource::Shape::Circle, {256, 256}), Color(1.f, 0.55f, 0.2f, 0.12f));
    auto& core = UiObject(e, "GlowCore", root);
    RectTransform::Ensure(core).Place({0.5f, 0.58f}, {560, 560});
    AddImage(core, Sprite::Shape("glow.core", SpriteSource::Shape::Circle, {256, 256}), Color(1.f, 0.6f, 0.25f, 0.12f));

    auto& hero = UiObject(e, "Hero", root);
    RectTransform::Ensure(hero).Place({0.5f, 0.6f}, {400, 400});
    AddImage(hero, Sprite::Glyph("boot.hero", "\xF0\x9F\x8D\xA2", {256, 256}));  // skewer

    auto& meals = UiObject(e, "Meals", root);
    RectTransform::Ensure(meals).Place({0.5f, 0.4f}, {600, 160});
    const char* glyphs[] = {"\xF0\x9F\x8D\x94", "\xF0\x9F\x8D\x95", "\xF0\x9F\x8C\xAD"};  // burger, pizza, hot dog
    for (int i = 0; i < 3; ++i) {
        auto& meal = UiObject(e, "Meal", meals.transform());
        // The offsets come out as -200, 0 and 200, so the 150-wide pictures stand 50 apart and
        // span 550 of the row's 600.
        RectTransform::Ensure(meal).Place({0.5f, 0.5f}, {150, 150}, {(static_cast<float>(i) - 1.f) * 200.f, 0});
        AddImage(meal, Sprite::Glyph(std::string("boot.meal") + std::to_string(i), glyphs[i], {128, 128}));
    }

    auto& title = UiObject(e, "Title", root);
    RectTransform::Ensure(title).Place({0.5f, 0.855f}, {1000, 180});
    UiBuild::Label(title, "Emberlane", 150, Color::White(), true);

    auto& subtitle = UiObject(e, "Subtitle", root);
    RectTransform::Ensure(subtitle).Place({0.5f, 0.765f}, {1000, 80});
    UiBuild::Label(subtitle, "Sort \xC2\xB7 Grill \xC2\xB7 Serve", 56, kCream, false);

    // The progress bar: track, fill and a pin riding the fill edge.
    auto& bar = UiObject(e, "ProgressBar", root);
    RectTransform::Ensure(bar).Place({0.5f, 0.22f}, {780, 60});
    AddImage(bar, Sprite::Shape("boot.track", SpriteSource::Shape::RoundedRect, {256, 40}, Color::White(), 20),
             Color(0, 0, 0, 0.45f));
    auto& fillArea = UiObject(e, "FillArea", bar.transform());
    // The inset of 6 on each side leaves the fill 768 by 48 of the 780 by 60 track.
    RectTransform::Ensure(fillArea).Stretch(6, 6, 6, 6);
    auto& fill = UiObject(e, "Fill", fillArea.transform());
    RectTransform::Ensure(fill).Stretch();
    AddImage(fill, Sprite::Shape("boot.fill", SpriteSource::Shape::RoundedRect, {256, 32}, Color::White(), 16), kEmber);
    auto& slider = bar.AddComponent<Slider>();
    // The range is that of the driver's progress, and the slider is display only, so the player
    // cannot drag it.
    slider.SetRange(0, 1);
    slider.SetInteractable(false);
    slider.SetFillRect(&RectTransform::Ensure(fill));

    auto& pin = UiObject(e, "Pin", bar.transform());
    RectTransform::Ensure(pin).Place({0.5f, 0.5f}, {110, 110}, {0, 34});
    AddImage(pin, Sprite::Glyph("boot.pin", "\xF0\x9F\x94\xA5", {96, 96}));  // flame

    auto& percent = UiObject(e, "ProgressText", root);
    RectTransform::Ensure(percent).Place({0.5f, 0.17f}, {600, 80});
    auto& percentText = UiBuild::Label(percent, "0%", 52, kCream, true);

    auto& hint = UiObject(e, "Hint", root);
    RectTransform::Ensure(hint).Place({0.5f, 0.08f}, {1000, 70});
    UiBuild::Label(hint, "Warming up the grills\xE2\x80\xA6", 44, Color(1, 1, 1, 0.7f), false);

    auto& pinBar = bar.AddComponent<UIComponents::LoadingProgressWithPin>();
    pinBar.progressionBar = Handle<Slider>(slider);
    pinBar.pinObj = Handle<GameObject>(pin);
    auto& view = canvasObject.AddComponent<UIComponents::BootLoadingProgress>();
    view.loadingProgress = Handle<UIComponents::LoadingProgressWithPin>(pinBar);
    view.progressText = Handle<TextLabel>(percentText);

    auto& driverObject = e.CreateObject("Boot");
    // An empty factory falls back to the plain Boot; a set one returns the driver it made on the
    // given object.
    Boot& boot = makeDriver ? makeDriver(driverObject) : driverObject.AddComponent<Boot>();
    // Boot::Awake reads this key, so it has to be set before the driver awakes; an empty key would
    // start no load and leave the default config.
    boot.configKey = "zkit_config";
    // Entry i belongs to the BootSlot of value i, for example index 2 to DailyReward, so
    // reordering the enum means reordering this list.
    boot.managerTemplates = {"GameCurrencyManager", "InventoryManager",          "DailyRewardManager",
                             "PiggyBankManager",    "StarChestManager",          "DeviceNotificationManager",
                             "GameServicesManager"};
}

}  // namespace Zorvik::Demo
