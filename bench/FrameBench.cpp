#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace Zorvik::Platform {
namespace {

class Ticker final : public Component {
public:
    std::uint64_t ticks = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

// One engine frame with range(0) objects whose single component ticks in
// Update and range(1) of them in an endless yoyo LocalMove.
void BM_EngineFrame(benchmark::State& state) {
    const auto components = static_cast<int>(state.range(0));
    const auto tweened = static_cast<int>(state.range(1));
    Engine engine;
    auto& tweens = engine.Service<TweenManager>();
    for (int i = 0; i < std::max(components, tweened); ++i) {
        auto& go = engine.CreateObject("o");
        if (i < components) go.AddComponent<Ticker>();
        if (i < tweened)
            TransformTweens::LocalMove(go.transform(), {10, 5, 0}, 0.5f + 0.001f * static_cast<float>(i))
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 120; ++i) engine.Step(1 / 60.);  // past the first Start and tween starts
    for (auto _ : state) engine.Step(1 / 60.);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_EngineFrame)
    ->ArgNames({"components", "tweens"})
    ->Args({10000, 1000})
    ->Args({10000, 0})
    ->Args({0, 1000})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zorvik::Platform
