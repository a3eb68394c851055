/*
 * Remembers the id of the scene whose exit was claimed and starts scene loads; the load methods do
 * not check the claim, so callers take it first.
 */
#include "play/outcome/SceneExit.h"

#include "platform/assets/AssetLoader.h"

namespace Emberlane {

bool SceneExit::TryClaim() {
    if (Claimed()) return false;
    claimedScene_ = engine_.Scenes().ActiveScene().id;
    return true;
}

// Zero means no claim yet. An old claim lapses by itself once another scene id is active.
bool SceneExit::Claimed() const { return claimedScene_ != 0 && claimedScene_ == engine_.Scenes().ActiveScene().id; }

void SceneExit::Load(const std::string& scene) { engine_.Service<Zorvik::Platform::AssetLoader>().LoadSceneAsync(scene); }

void SceneExit::LoadLevelStep(const std::string& scene) {
    const auto& active = engine_.Scenes().ActiveScene().name;
    if (active.find("Test") != std::string::npos)
        engine_.Scenes().ReloadActiveScene();
    else
        Load(scene);
}

}  // namespace Emberlane
