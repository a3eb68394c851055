#pragma once

#include <string>

#include "platform/Engine.h"

namespace Emberlane {

// The way out of a scene for the buttons that pay or leave it: the first
// claim in a scene wins and every later one in the same scene is refused, so
// nothing is paid twice and no second load is asked for. A claim counts for
// the scene that was active when it was made; the next scene starts free.
class SceneExit final : public Zorvik::Platform::EngineService {
public:
    explicit SceneExit(Zorvik::Platform::Engine& engine) : engine_(engine) {}

    // True once per scene.
    bool TryClaim();
    bool Claimed() const;
    // Loads the scene by key through the asset loader (single mode).
    void Load(const std::string& scene);
    // The level scene again or the next one: in a scene whose name contains
    // "Test" the active scene is reloaded by its name instead.
    void LoadLevelStep(const std::string& scene);

    static SceneExit& Of(Zorvik::Platform::Engine& engine) { return engine.Service<SceneExit>(); }

private:
    Zorvik::Platform::Engine& engine_;
    int claimedScene_ = 0;
};

}  // namespace Emberlane
