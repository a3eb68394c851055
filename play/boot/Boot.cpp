/*
 * Chooses the first scene once loading is done, starts it, and applies the saved sound settings
 * when that load completes. A level requested through TryLevel takes precedence over the saved
 * counter. The scene change destroys the driver in the middle of its routine, so the later steps
 * are static functions that get what they need as arguments or through Engine::Current().
 */
#include "play/boot/Boot.h"

#include "core/sdk/GameConstants.h"
#include "core/sdk/ZKit.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/SoundManager.h"
#include "play/boot/TryLevel.h"
#include "services/ads/AdsService.h"
#include "services/notify/NotifyPopupManager.h"
#include "services/notify/NotifyPopupTemplates.h"

namespace Emberlane {

using namespace Zorvik::Platform;

Routine Boot::OnFinishLoad() {
    // Taken while the driver still exists, because the code after the load can no longer ask the
    // driver for it.
    Engine& engine = this->engine();
    co_await Wait::NextFrame();
    Zorvik::Utilities::Ads::AdsService::ShowBanner(GameConstants::FOOTER_BANNER_PLACEMENT, true);
    const char* scene = GameConstants::LOBBY_SCENE;
    if (auto* tryLevel = engine.FindService<TryLevel>(); tryLevel && tryLevel->Requested()) {
        // Enter has to succeed before the level scene is loaded, since that scene reads the level
        // which Enter selects.
        if (!tryLevel->Enter()) {
            engine.Quit();
            co_return;
        }
        scene = GameConstants::GAMEPLAY_SCENE;
    } else if (Zorvik::ZKit::SaveLoad::Load(kLevelCounterKey, 0) < 2) {
        // A counter that was never saved reads as 0, so a first start lands here too.
        scene = GameConstants::GAMEPLAY_SCENE;
    }
    // This load destroys the boot scene and this driver with it: from here on
    // only locals are used.
    auto load = engine.Service<AssetLoader>().LoadSceneAsync(scene);
    load->OnCompleted([] { Setting(); });
    co_await Wait::Until([load] { return load->IsDone(); });
    if (!load->Succeeded()) CouldNotStart(engine, scene, load->Error());
}

void Boot::CouldNotStart(Engine& engine, const std::string& scene, const std::string& error) {
    using Zorvik::Utilities::NotifyPopup::NotifyPopupManager;
    Log::Error("The game could not start: its first scene \"" + scene + "\" did not load (" + error + ")");
    // The boot scene is still up: the notice goes over its loading screen.
    if (!NotifyPopupManager::Instance())
        engine.Instantiate(Zorvik::Utilities::NotifyPopup::NotifyPopupTemplates::kManager);
    NotifyPopupManager::ShowOneButtonPopup("Could not start", "The game could not start.", "Quit",
                                           [&engine] { engine.Quit(); });
}

void Boot::Setting() {
    Engine& engine = Engine::Current();
    auto& prefs = engine.Prefs();
    auto& sound = engine.Service<SoundManager>();
    const bool music = prefs.GetInt("Music", 1) != 0;
    const bool sfx = prefs.GetInt("SFX", 1) != 0;
    sound.SetMusicVolume(music ? 1.f : 0.f);
    sound.SetMusicMuted(!music);
    sound.SetSfxVolume(sfx ? 1.f : 0.f);
    sound.SetSfxMuted(!sfx);
}

}  // namespace Emberlane
