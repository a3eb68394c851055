#pragma once

#include <optional>

#include "platform/Engine.h"

namespace Emberlane {

// A level opened straight from the command line, made with
// engine.Service<TryLevel>(). Once a level is requested, the boot's finish
// step calls Enter instead of reading the saved level counter, then loads
// the level scene. Enter plays the level through in-memory player data: a
// persistent TestDataHandler (from its template, values generous enough to
// try everything) that becomes the current player-data handler, with its
// level counter on the requested level, so the level scene reads the level
// the way it always does (PreloadManager::GetCurrentLevel).
class TryLevel final : public Zorvik::Platform::EngineService {
public:
    static constexpr const char* kTestDataTemplateKey = "TestDataHandler";

    explicit TryLevel(Zorvik::Platform::Engine& engine) : engine_(engine) {}

    // 1-based: level 1 is the first of the table.
    void Request(int levelNumber) { requested_ = levelNumber; }
    std::optional<int> Requested() const { return requested_; }

    // false, logged, when the level table is not in or does not hold the
    // requested level; then nothing changes.
    bool Enter();
    bool Refused() const { return refused_; }

    // The TestDataHandler template.
    static void Register(Zorvik::Platform::Engine& engine);

private:
    Zorvik::Platform::Engine& engine_;
    std::optional<int> requested_;
    bool refused_ = false;
};

}  // namespace Emberlane
