#pragma once

#include <string>

#include "platform/assets/AssetReader.h"

namespace Emberlane {

// One tutorial: the level it opens (0-based index) and its template key.
struct TutorialData {
    int LevelIndex = 0;
    std::string TutGO;

    void Read(const Zorvik::Platform::AssetReader& in) {
        in.Read("LevelIndex", LevelIndex);
        in.Read("TutGO", TutGO);
    }
};

}  // namespace Emberlane
