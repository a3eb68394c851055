/*
 * Times PNG encoding alone: the boot screen is drawn and its pixels taken once before the loop,
 * and each pass encodes that same image.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BootScreen.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlOffscreen.h"

namespace Zorvik::Platform {
namespace {

// The PNG of a 540 x 960 frame of the boot screen, as --screenshot writes it.
void BM_ScreenshotEncode(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Warning);
    std::string error;
    auto sdl = SdlContext::Open(SdlContext::Video::Headless, error);
    auto offscreen = sdl ? SdlOffscreen::Create(540, 960, error) : nullptr;
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared outside the block because the pixels must outlive the engine and the target that
    // produced them.
    PixelImage frame;
    {
        Engine engine;
        Bench::StepToBootScreen(engine);
        offscreen->Draw(engine);
        frame = offscreen->Pixels();
    }
    offscreen.reset();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto png = PngFile::Encode(frame);
        // Keeps the size from the last pass; the counter divides it by 1024.
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_ScreenshotEncode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zorvik::Platform
