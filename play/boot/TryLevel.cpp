/*
 * Checks a requested level against the level table and, if it fits, brings in test player data
 * that points at it. Register has to run before Enter, because Enter creates that data from the
 * template by its key.
 */
#include "play/boot/TryLevel.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/object/World.h"
#include "play/level/PreloadManager.h"
#include "play/player/TestDataHandler.h"

namespace Emberlane {

using Zorvik::Platform::Log;

void TryLevel::Register(Zorvik::Platform::Engine& engine) {
    engine.Templates().Register(kTestDataTemplateKey, [](Zorvik::Platform::GameObject& root) {
        auto& data = root.AddComponent<TestDataHandler>();
        data.Coin = 99999;
        data.Heart = 99;
        data.Star = 0;
        data.AutoPackBooster = 99;
        data.ShuffleBooster = 99;
        data.TimeFreezeBooster = 99;
        data.DefrotsFreezeBooster = 99;
    });
}

bool TryLevel::Enter() {
    if (!requested_) return false;
    const auto levels = PreloadManager::LevelCount();
    // The check comes before anything is created, so a refusal leaves the player data as it was;
    // with a table of 50 levels, 0 and 51 are both refused.
    if (!levels || *requested_ < 1 || *requested_ > *levels) {
        refused_ = true;
        Log::Error("Cannot try level " + std::to_string(*requested_) + ": " +
                   (levels ? "the level table holds levels 1 to " + std::to_string(*levels)
                           : std::string("the level table is not loaded")));
        return false;
    }
    engine_.Instantiate(kTestDataTemplateKey);
    // Instance() is asked only after the template was instantiated, so the index lands on the new
    // handler. The index starts at 0: a request for level 3 sets 2.
    TestDataHandler::Instance().SetCurrentLevelIndex(*requested_ - 1);
    Log::Info("Trying level " + std::to_string(*requested_) + " with in-memory player data");
    return true;
}

}  // namespace Emberlane
