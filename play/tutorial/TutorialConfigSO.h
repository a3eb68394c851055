#pragma once

#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/assets/AssetReader.h"
#include "play/tutorial/TutorialData.h"

namespace Emberlane {

// The tutorials of the level table (content/play/TutorialConfig.json,
// catalog key "play.tutorials").
struct TutorialConfigSO {
    static constexpr const char* kCatalogKey = "play.tutorials";

    std::vector<TutorialData> Tut;

    void Read(const Zorvik::Platform::AssetReader& in) { in.Read("Tut", Tut); }
    // The first entry of this level index; none when no entry has it.
    std::optional<TutorialData> GetTut(int levelIndex) const;
    // The entry of the level the player data says is played.
    std::optional<TutorialData> GetCurrentTut() const;
    // Read once per engine; empty, logged, when the file cannot be read.
    static const TutorialConfigSO& Of(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
