/*
 * Times three parts of UI work on a grid of buttons: collecting the draw list, finding the element
 * under a point, and a whole frame with pointer movement. BuildGrid prepares the same canvas for
 * each, with the button count as the benchmark argument. The first two call their service directly
 * and never step the engine, so they rely on BuildGrid having laid out the cells.
 */
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiDrawList.h"

namespace Zorvik::Platform {
namespace {

// A full-screen canvas holding a grid of `buttons` buttons, each an image
// with a label child: 2 graphics per button.
void BuildGrid(Engine& engine, int buttons) {
    GameObject& canvasGo = engine.CreateObject("canvas");
    canvasGo.AddComponent<Canvas>().SetScreenSize(1080, 1920);
    GameObject& panel = engine.CreateObject("panel", &canvasGo.transform());
    panel.AddComponent<RectTransform>().Stretch();
    auto& grid = panel.AddComponent<GridLayout>();
    grid.SetCellSize({60, 60});
    grid.SetSpacing({4, 4});
    for (int i = 0; i < buttons; ++i) {
        GameObject& b = engine.CreateObject("button", &panel.transform());
        b.AddComponent<RectTransform>();
        b.AddComponent<Image>();
        b.AddComponent<Button>();
        GameObject& label = engine.CreateObject("label", &b.transform());
        label.AddComponent<RectTransform>().Stretch();
        auto& text = label.AddComponent<TextLabel>();
        text.SetText("7");
        // Keeps the label, which covers its button, from taking the raycast in the button's place.
        text.SetRaycastTarget(false);
    }
    // Lays the cells out at once, because two of the benchmarks run no frame that would do it.
    grid.Rebuild();
}

void BM_UiDrawListCollect(benchmark::State& state) {
    Engine engine;
    BuildGrid(engine, static_cast<int>(state.range(0)));
    std::size_t items = 0;
    for (auto _ : state) {
        const auto& list = engine.Service<UiDrawList>().Collect();
        // With two graphics per button, 50 buttons should report 100.
        items = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["graphics"] = static_cast<double>(items);
}
BENCHMARK(BM_UiDrawListCollect)->ArgName("buttons")->Arg(50)->Arg(200)->Arg(500);

void BM_UiRaycastTop(benchmark::State& state) {
    Engine engine;
    BuildGrid(engine, static_cast<int>(state.range(0)));
    auto& events = engine.Service<EventSystem>();
    // The point never changes, so every iteration repeats the same search.
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({30, 30}));
}
BENCHMARK(BM_UiRaycastTop)->ArgName("buttons")->Arg(50)->Arg(200)->Arg(500);

// A whole engine frame in which the pointer moves over the grid (one
// raycast and hover update per frame), layout rebuilt in LateUpdate.
void BM_UiFrameWithPointerMove(benchmark::State& state) {
    Engine engine;
    BuildGrid(engine, static_cast<int>(state.range(0)));
    auto& input = engine.Service<Input>();
    // Lets the first frames pass before timing, so start-up work is not counted.
    for (int i = 0; i < 3; ++i) engine.Step(1 / 60.);
    float x = 0;
    for (auto _ : state) {
        // Moves 7 units a frame up to 1001 and then returns to 0, a cycle of 144 positions, so the
        // pointer keeps crossing from button to button.
        x = x > 1000 ? 0 : x + 7;
        input.PushPointer(PointerAction::Move, {x, 40});
        engine.Step(1 / 60.);
    }
}
BENCHMARK(BM_UiFrameWithPointerMove)->ArgName("buttons")->Arg(50)->Arg(200)->Arg(500);

}  // namespace
}  // namespace Zorvik::Platform
