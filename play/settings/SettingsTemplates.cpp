/*
 * Builds the settings popup and registers it as a template. MakeSwitch makes one labelled row with
 * a button and its two faces. BuildSettings stacks three of them, adds retry, home and close, and
 * stores the results in the handles of SettingsPopup, which does the switching.
 */
#include "play/settings/SettingsTemplates.h"

#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "play/look/PopupBuild.h"
#include "play/settings/SettingsPopup.h"
#include "services/notify/PopupWidgets.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using W = Zorvik::Utilities::NotifyPopup::PopupWidgets;
using B = PopupBuild;

namespace {

// Plain pointers to widgets in the panel's tree; it owns nothing and lasts just until
// BuildSettings has turned them into handles.
struct Switch {
    P::Button* button;
    P::GameObject* on;
    P::GameObject* off;
};

// A row with its name and an on/off switch; the switch shows one of its two faces.
Switch MakeSwitch(P::GameObject& panel, const std::string& name, const std::string& caption, float top) {
    P::Engine& e = panel.engine();
    auto& row = P::UiBuild::Child(e, name, panel);
    // top is a distance downwards, hence the minus sign. The callers' 170, 320 and 470 step by
    // 150, which leaves 20 between rows 130 high.
    P::RectTransform::Ensure(row).Place({0.5f, 1}, {740, 130}, {0, -top});
    auto& label = P::UiBuild::Child(e, "Label", row);
    P::RectTransform::Ensure(label).Place({0, 0.5f}, {400, 110}, {0, 0});
    auto& text = P::UiBuild::Label(label, caption, 58, W::kInk, true);
    text.SetAlignment({P::HorizontalAlign::Left, P::VerticalAlign::Middle});
    auto& toggle = P::UiBuild::Child(e, "Switch", row);
    P::RectTransform::Ensure(toggle).Place({1, 0.5f}, {240, 110}, {0, 0});
    // Both faces stretch over the same area, so SettingsPopup::ShowSwitches has to hide one of
    // them. The corner value 55 is half of the height 110.
    auto face = [&](const char* faceName, P::Color color, const char* word) -> P::GameObject& {
        auto& go = P::UiBuild::Child(e, faceName, toggle);
        P::RectTransform::Ensure(go).Stretch();
        P::UiBuild::Fill(go, W::Rounded({240, 110}, 55), color, true);
        auto& t = P::UiBuild::Child(e, "Text", go);
        P::RectTransform::Ensure(t).Stretch();
        P::UiBuild::Label(t, word, 50, P::Color::White(), true);
        return go;
    };
    auto& on = face("On", W::kYes, "ON");
    auto& off = face("Off", W::kNeutral, "OFF");
    // The button sits on the parent of the two faces, so it stays in place whichever face is
    // hidden.
    auto& button = toggle.AddComponent<P::Button>();
    return {&button, &on, &off};
}

void BuildSettings(P::GameObject& root) {
    // The order 110 lies below the refill popup's 120, so the refill offer of a retry comes up on
    // top.
    B::Root(root, SettingsTemplates::kSortingOrder);
    auto& panel = B::Panel(root, {900, 1120}, "Settings");
    auto& popup = root.AddComponent<SettingsPopup>();
    const Switch music = MakeSwitch(panel, "Music", "Music", 170);
    const Switch sfx = MakeSwitch(panel, "Sound", "Sound", 320);
    const Switch vibration = MakeSwitch(panel, "Vibration", "Vibration", 470);
    popup.btnBgm = P::Handle<P::Button>(*music.button);
    popup.bgmOn = P::Handle<P::GameObject>(*music.on);
    popup.bgmOff = P::Handle<P::GameObject>(*music.off);
    popup.btnSfx = P::Handle<P::Button>(*sfx.button);
    popup.sfxOn = P::Handle<P::GameObject>(*sfx.on);
    popup.sfxOff = P::Handle<P::GameObject>(*sfx.off);
    popup.btnVibration = P::Handle<P::Button>(*vibration.button);
    popup.vibrationOn = P::Handle<P::GameObject>(*vibration.on);
    popup.vibrationOff = P::Handle<P::GameObject>(*vibration.off);
    // Retry and Home stand at 0.73 and 0.27, equally far from the middle. The -1 in the label is
    // the heart that ResetLevel asks for.
    popup.btnRetry = P::Handle<P::Button>(B::Button(panel, "RetryButton", 0.73f, 64, W::kYes, "Retry -1", "icon.heart"));
    popup.btnHome = P::Handle<P::Button>(B::Button(panel, "HomeButton", 0.27f, 64, W::kNeutral, "Home"));
    popup.btnClose = P::Handle<P::Button>(B::Close(panel));
}

}  // namespace

void SettingsTemplates::Register(P::Engine& engine) { engine.Templates().Register(kSettingsPopup, BuildSettings); }

}  // namespace Emberlane
