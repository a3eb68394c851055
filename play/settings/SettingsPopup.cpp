/*
 * Drives the settings popup: its switches change the sound manager or the preferences and then
 * redraw, while retry and home leave the scene through SceneExit. Enabling shows the square banner
 * and pauses the level clock, and disabling undoes both, so Close has only to hide the object.
 * Without a LevelInfoUI there is no clock to hold, and the rest works the same.
 */
#include "play/settings/SettingsPopup.h"

#include "core/sdk/GameConstants.h"
#include "core/utilities/ServiceLocator.h"
#include "platform/audio/SoundManager.h"
#include "platform/base/Preferences.h"
#include "platform/object/GameObject.h"
#include "play/hud/LevelInfoUI.h"
#include "play/outcome/SceneExit.h"
#include "play/player/UserDataHandler.h"
#include "play/refill/RefillHeartPopup.h"
#include "services/ads/AdsService.h"

namespace Emberlane {

namespace P = Zorvik::Platform;
using Zorvik::Utilities::Ads::AdsService;

namespace {
void Show(const P::Handle<P::GameObject>& go, bool on) {
    if (auto* o = go.Get()) o->SetActive(on);
}
}  // namespace

void SettingsPopup::Awake() {
    BindClick(*this, btnRetry.Get(), [this] { ResetLevel(); });
    BindClick(*this, btnHome.Get(), [this] { Home(); });
    BindClick(*this, btnBgm.Get(), [this] { TriggerBGM(); });
    BindClick(*this, btnSfx.Get(), [this] { TriggerSFX(); });
    BindClick(*this, btnVibration.Get(), [this] { TriggerVibration(); });
    BindClick(*this, btnClose.Get(), [this] { Close(); });
}

void SettingsPopup::OnEnable() {
    AdsService::ShowBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false);
    // The source name pairs this pause with the release in OnDisable, so the two must use the same
    // one.
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->SetPauseTime(kPauseSource, true);
    ShowSwitches();
}

void SettingsPopup::Start() { ShowSwitches(); }

void SettingsPopup::OnDisable() {
    AdsService::HideBanner(GameConstants::SQUARE_BANNER_PLACEMENT, false);
    if (auto* info = ServiceLocator::Get<LevelInfoUI>()) info->SetPauseTime(kPauseSource, false);
}

bool SettingsPopup::isMuteBGM() const { return engine().Service<P::SoundManager>().MusicMuted(); }
bool SettingsPopup::isMuteSFX() const { return engine().Service<P::SoundManager>().SfxMuted(); }
// A missing value reads as 0, so vibration counts as off until it has been switched on.
bool SettingsPopup::isVibration() const { return engine().Prefs().GetInt("Vibration", 0) != 0; }

// Shows one face of each pair from the current state, which is why the triggers call it after
// their change.
void SettingsPopup::ShowSwitches() {
    Show(bgmOn, !isMuteBGM());
    Show(bgmOff, isMuteBGM());
    Show(sfxOn, !isMuteSFX());
    Show(sfxOff, isMuteSFX());
    Show(vibrationOn, isVibration());
    Show(vibrationOff, !isVibration());
}

void SettingsPopup::TriggerBGM() {
    auto& sound = engine().Service<P::SoundManager>();
    if (sound.MusicMuted()) {
        sound.SetMusicMuted(false);
        // Unmuting also sets the volume to 1, whatever it was before the mute.
        sound.SetMusicVolume(1);
    } else {
        sound.SetMusicMuted(true);
    }
    ShowSwitches();
    // Stored the other way round from the mute flag: 1 for music on, 0 for muted.
    engine().Prefs().SetInt("Music", sound.MusicMuted() ? 0 : 1);
}

void SettingsPopup::TriggerSFX() {
    auto& sound = engine().Service<P::SoundManager>();
    if (sound.SfxMuted()) {
        sound.SetSfxMuted(false);
        sound.SetSfxVolume(1);
    } else {
        sound.SetSfxMuted(true);
    }
    ShowSwitches();
    engine().Prefs().SetInt("SFX", sound.SfxMuted() ? 0 : 1);
}

void SettingsPopup::TriggerVibration() {
    engine().Prefs().SetInt("Vibration", isVibration() ? 0 : 1);
    ShowSwitches();
}

void SettingsPopup::ResetLevel() {
    // Tested before the payment, so a press after the scene has been claimed costs no heart.
    if (SceneExit::Of(engine()).Claimed()) return;
    // Paying first lets an unlimited-heart period through with no hearts held.
    if (!UserDataHandlers::CurrentHandler().ConsumeHeart(1, "Retry")) {
        if (auto* refill = refillPopup.Get()) refill->OpenOverLevelPopup();
        return;
    }
    // Claimed after the payment: a retry that fails for lack of hearts leaves Home usable.
    SceneExit::Of(engine()).TryClaim();
    SceneExit::Of(engine()).LoadLevelStep(GameConstants::GAMEPLAY_SCENE);
}

void SettingsPopup::Home() {
    if (!SceneExit::Of(engine()).TryClaim()) return;
    SceneExit::Of(engine()).Load(GameConstants::LOBBY_SCENE);
}

void SettingsPopup::Close() { gameObject().SetActive(false); }

}  // namespace Emberlane
