#pragma once

#include "platform/ads/AdsMode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Emberlane {

// What the command line asked for.
struct AppOptions {
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 960;
    static constexpr double kHeadlessStep = 1.0 / 60.0;

    bool help = false;
    bool headless = false;
    long frames = 0;     // 0: not given
    double seconds = 0;  // 0: not given
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> cloudDir;
    Zorvik::Platform::AdsMode ads = Zorvik::Platform::AdsMode::Fill;
    std::optional<std::uint64_t> seed;
    // Pixels of the kHeadlessWidth x kHeadlessHeight screen in either mode.
    std::optional<std::filesystem::path> pointerScript;
    std::optional<std::filesystem::path> dumpScene;
    std::optional<int> tryLevel;  // 1-based

    // Frames of a headless run: --frames, else --seconds at the fixed step
    // (at least one frame), the smaller when both are given; one second
    // without either.
    long HeadlessFrames() const;
};

// Flags take their value as the next argument or after '=' (--frames=3).
// nullopt, with `error` saying why, for an unknown flag or a bad value
// (--seconds beyond what the frame counter holds at the headless step, too).
std::optional<AppOptions> ParseAppOptions(std::span<const std::string_view> args, std::string& error);
std::string AppUsage();

}  // namespace Emberlane
