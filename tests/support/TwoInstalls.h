#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/save/CloudSaveHandler.h"
#include "core/sdk/ZKit.h"
#include "core/sdk/ZKitRuntime.h"
#include "platform/Engine.h"
#include "platform/cloud/CloudStoreService.h"
#include "platform/cloud/LocalCloudStore.h"

namespace Zorvik::Platform::Testing {

// The engine's cloud store, with the game's cloud save handler behind
// ZKit::SaveLoad, and another install's store, each with its device file, on
// one account folder in a temporary directory of its own. Whatever reads
// through the facade is made after it, as the boot makes it after the
// handler is installed.
class TwoInstalls {
public:
    explicit TwoInstalls(Engine& engine) : engine_(engine) {
        std::filesystem::remove_all(dir_);
        engine.Service<CloudStoreService>().Install(
            std::make_unique<LocalCloudStore>(engine, dir_ / "device.json", dir_ / "account"));
        engine.Service<ZKitRuntime>().saveHandler = std::make_unique<SaveHandlers::CloudSaveHandler>();
        other_ = std::make_unique<LocalCloudStore>(engine, dir_ / "other.json", dir_ / "account");
    }
    ~TwoInstalls() {
        other_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TwoInstalls(const TwoInstalls&) = delete;
    TwoInstalls& operator=(const TwoInstalls&) = delete;

    // The other install's store: what it saves reaches the account with
    // its next SyncOther.
    LocalCloudStore& Other() { return *other_; }
    // Synchronises the other install; the engine runs until it answers.
    void SyncOther() {
        bool answered = false;
        other_->Synchronize([&](const CloudSyncResult& r) {
            EXPECT_TRUE(r.success) << r.error;
            answered = true;
        });
        for (int frames = 0; !answered && frames < 10; ++frames) engine_.Step(1.0 / 60.0);
        EXPECT_TRUE(answered);
    }
    // The other install's saves reach the account, then this install's
    // manual synchronisation brings them in (it answers a frame later).
    void BringIn() {
        SyncOther();
        ZKit::SaveLoad::ManualSync();
        engine_.Step(1.0 / 60.0);
    }

private:
    Engine& engine_;
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("emberlane-two-installs-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<LocalCloudStore> other_;
};

}  // namespace Zorvik::Platform::Testing
