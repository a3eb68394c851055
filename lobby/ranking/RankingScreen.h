#pragma once

#include "platform/EngineFwd.h"

namespace Emberlane {

class RankingUI;

// The ranking screen's templates: the screen ("RankingScreen", a canvas of
// its own over the lobby with a close button) and its list row
// ("RankItem"). Register once; the lobby's ranking button calls Open.
class RankingScreen {
public:
    static constexpr const char* kTemplate = "RankingScreen";
    static constexpr const char* kRowTemplate = "RankItem";
    static constexpr int kSortingOrder = 200;

    static void Register(Zorvik::Platform::Engine& engine);
    // Opens the screen in the current scene; it closes with its button or with the scene.
    static RankingUI* Open(Zorvik::Platform::Engine& engine);
};

}  // namespace Emberlane
