#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik::Fuzzing {

// An invariant of the code under test; a broken one ends the run as a crash.
inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The text of a fuzzer input.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// One engine for a whole run, on a manual clock, with the log kept off
// stderr, and a scratch folder of its own (emptied by ClearFolder).
class FuzzGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit FuzzGame(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() /
                  ("emberlane-fuzz-" + name + "-" + std::to_string(::getpid()))) {
        Platform::Log::SetEchoToStderr(false);
        auto clock = std::make_unique<Platform::ManualUtcClock>();
        clock_ = clock.get();
        engine_.SetClock(std::move(clock));
        ClearFolder();
    }
    ~FuzzGame() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    Platform::Engine& engine() { return engine_; }
    Platform::ManualUtcClock& clock() { return *clock_; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock_->Advance(kFrame);
            engine_.Step(kFrame);
        }
    }

    const std::filesystem::path& Folder() const { return folder_; }
    void ClearFolder() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::create_directories(folder_);
    }
    // Writes a file under the scratch folder, making its folders.
    void Write(const std::filesystem::path& relative, std::string_view text) {
        const auto file = folder_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    Platform::Engine engine_;
    Platform::ManualUtcClock* clock_ = nullptr;
    std::filesystem::path folder_;
};

}  // namespace Zorvik::Fuzzing
