/*
 * Times building sound clips from nothing, first for every listed name and then for the main music
 * alone.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/SoundSynth.h"

namespace Zorvik::Platform {
namespace {

// The whole start-up set, built afresh (SoundSynth::All() does this once).
void BM_SynthesizeAllClips(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        // Reset each pass so that the counter shows the samples of one full set, whatever the
        // number of iterations.
        samples = 0;
        for (auto name : SoundSynth::Names()) {
            auto clip = SoundSynth::Build(name);
            samples += clip->samples.size();
            benchmark::DoNotOptimize(clip->samples.data());
        }
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusic(benchmark::State& state) {
    // The clip is a temporary that lives to the end of this statement, so its sample pointer is
    // valid while it is used.
    for (auto _ : state) benchmark::DoNotOptimize(SoundSynth::Build(SoundSynth::kMusicMain)->samples.data());
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zorvik::Platform
