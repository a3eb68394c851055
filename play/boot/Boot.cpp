#include "play/boot/Boot.h"

#include "core/sdk/GameConstants.h"
#include "core/sdk/ZKit.h"
#include "platform/Engine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/SoundManager.h"
#include "play/boot/TryLevel.h"
#include "services/ads/AdsService.h"

namespace Emberlane {

using namespace Zorvik::Platform;

Routine Boot::OnFinishLoad() {
    Engine& engine = this->engine();
    co_await Wait::NextFrame();
    Zorvik::Utilities::Ads::AdsService::ShowBanner(GameConstants::FOOTER_BANNER_PLACEMENT, true);
    const char* scene = GameConstants::LOBBY_SCENE;
    if (auto* tryLevel = engine.FindService<TryLevel>(); tryLevel && tryLevel->Requested()) {
        if (!tryLevel->Enter()) {
            engine.Quit();
            co_return;
        }
        scene = GameConstants::GAMEPLAY_SCENE;
    } else if (Zorvik::ZKit::SaveLoad::Load(kLevelCounterKey, 0) < 2) {
        scene = GameConstants::GAMEPLAY_SCENE;
    }
    // This load destroys the boot scene and this driver with it: from here on
    // only locals are used.
    auto load = engine.Service<AssetLoader>().LoadSceneAsync(scene);
    load->OnCompleted([] { Setting(); });
    co_await Wait::Until([load] { return load->IsDone(); });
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
