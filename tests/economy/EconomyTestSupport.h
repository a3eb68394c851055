/*
 * Gives the economy tests a save store that notes its writes, and a harness that runs the economy
 * several times over one preferences file. Saves pass through a recording handler that appends a
 * line to a shared journal and then hands the value to the real preferences handler. The harness
 * puts this handler into each engine it starts, so one journal spans restarts while the engine
 * itself is replaced.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/ISaveHandler.h"
#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKitRuntime.h"
#include "economy/EconomyInstaller.h"
#include "platform/base/Preferences.h"
#include "platform/assets/AssetLoader.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::EconomyTesting {

using Journal = std::vector<std::string>;

// The engine's preferences behind ZKit::SaveLoad, writing every save into
// a journal ("save key=value").
class RecordingSaveHandler final : public SaveHandlers::ISaveHandler {
public:
    // Keeps a reference, so the journal has to outlive the handler and the engine that owns it.
    explicit RecordingSaveHandler(Journal& journal) : journal_(journal) {}
    using ISaveHandler::Load;
    using ISaveHandler::Save;
    Platform::Routine Initialize() override { return inner_.Initialize(); }
    // The line is recorded before the value is passed on, so it stands ahead of anything the inner
    // save might set off.
    void Save(const std::string& k, const std::string& v) override {
        Record(k, v);
        inner_.Save(k, v);
    }
    void Save(const std::string& k, int v) override {
        Record(k, std::to_string(v));
        inner_.Save(k, v);
    }
    void Save(const std::string& k, float v) override {
        Record(k, std::to_string(v));
        inner_.Save(k, v);
    }
    void Save(const std::string& k, bool v) override {
        Record(k, v ? "true" : "false");
        inner_.Save(k, v);
    }
    // Loads go straight through and leave no line: a journal shows what was written, not what was
    // read.
    std::string Load(const std::string& k, const std::string& d) override { return inner_.Load(k, d); }
    int Load(const std::string& k, int d) override { return inner_.Load(k, d); }
    float Load(const std::string& k, float d) override { return inner_.Load(k, d); }
    bool Load(const std::string& k, bool d) override { return inner_.Load(k, d); }
    bool HasKey(const std::string& k) override { return inner_.HasKey(k); }
    // Not passed to the inner handler; a request to synchronise shows up as the line "sync" and
    // has no other effect.
    void ManualSync() override { journal_.push_back("sync"); }

private:
    void Record(const std::string& k, const std::string& v) { journal_.push_back("save " + k + "=" + v); }
    Journal& journal_;
    SaveHandlers::PlayerPrefSaveHandler inner_;
};

inline void UseRecordingStore(Platform::Engine& engine, Journal& journal) {
    engine.Service<ZKitRuntime>().saveHandler = std::make_unique<RecordingSaveHandler>(journal);
}

// The economy over one preferences file, one engine per run: Restart()
// ends the engine (which writes the file) and starts a fresh one that reads
// it back, as a new start of the game does.
class EconomyRuns {
public:
    explicit EconomyRuns(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {
        // Process id, suite and test name keep runs side by side from sharing a file.
        std::string name = "emberlane-economy-" + std::to_string(::getpid());
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("-") + info->test_suite_name() + "-" + info->name() + ".json";
        prefsFile_ = std::filesystem::temp_directory_path() / name;
        // A file left by an aborted run would otherwise be read as the first run's saved state.
        std::filesystem::remove(prefsFile_);
        Start();
    }
    ~EconomyRuns() {
        // The engine has to end first, because ending it writes the file; removed earlier, the
        // file would come back. The error code overload keeps the destructor from throwing.
        run_.reset();
        std::error_code ec;
        std::filesystem::remove(prefsFile_, ec);
    }
    EconomyRuns(const EconomyRuns&) = delete;
    EconomyRuns& operator=(const EconomyRuns&) = delete;

    void Restart() {
        // Start() alone would build the new engine before the assignment destroys the old one,
        // whose last write would then come too late to be read.
        run_.reset();
        Start();
    }

    // The reference is good until the next Restart(), which destroys this engine.
    Platform::Engine& engine() { return run_->engine(); }
    Platform::ManualUtcClock& clock() { return run_->clock(); }
    void StepFrames(int n) { run_->StepFrames(n); }
    // Declared before run_, so it is destroyed after the engine whose save handler refers to it.
    Journal journal;

private:
    void Start() {
        run_ = std::make_unique<Platform::Testing::HeadlessEngine>();
        Platform::Engine& e = run_->engine();
        // Preferences, recording store and content directory are set before the install, so
        // whatever it reads or saves already goes through them.
        e.SetPreferences(Platform::Preferences::AtPath(prefsFile_));
        UseRecordingStore(e, journal);
        e.Service<Platform::AssetLoader>().SetContentDirectory(contentDir_);
        EconomyInstaller::Install(e);
    }

    std::filesystem::path contentDir_;
    std::filesystem::path prefsFile_;
    std::unique_ptr<Platform::Testing::HeadlessEngine> run_;
};

}  // namespace Zorvik::EconomyTesting
