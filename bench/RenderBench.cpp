/*
 * Times drawing to an offscreen 540 by 960 target for a still scene, an animated scene and the
 * game's boot screen. Fixture opens headless SDL, builds the synthetic scene, steps it and draws
 * once, so the timed loops start with textures made. The loops draw without stepping the engine;
 * the animated one changes the transforms directly. A failed set-up leaves no engine or no target,
 * and the benchmark then skips with the stored error text. The engine is destroyed before the
 * target, and the target before the SDL context.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BootScreen.h"
#include "platform/2d/Camera2D.h"
#include "platform/2d/SpriteRenderer.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace Zorvik::Platform {
namespace {

using Shape = SpriteSource::Shape;

// 200 sprites (shapes of every kind and four emoji meals) over a 9 x 16 unit
// view, and 50 UI elements: 30 images (some filled) and 20 labels, a few
// with an inline sprite.
void BuildScene(Engine& engine, bool turned) {
    // The name must match the sprite tag in the label text further down.
    engine.Service<InlineSprites>().Register("coin", Sprite::Shape("coin", Shape::Circle, {64, 64}, Color::Hex(0xFFC83D)));
    auto& cam = engine.CreateObject("Camera").AddComponent<Camera2D>();
    cam.SetOrthographicSize(8);
    cam.SetBackgroundColor(Color::Hex(0x2B2238));

    const char* meals[] = {"\xF0\x9F\x8D\x94", "\xF0\x9F\x8D\x95", "\xF0\x9F\x8C\xAD", "\xF0\x9F\x8D\xA3"};
    const Shape shapes[] = {Shape::Rect, Shape::RoundedRect, Shape::Circle, Shape::Ring, Shape::Triangle};
    for (int i = 0; i < 200; ++i) {
        std::shared_ptr<Sprite> sprite;
        // Every third sprite is a glyph, which gives 67 glyphs and 133 shapes.
        if (i % 3 == 0)
            sprite = Sprite::Glyph("meal", meals[i % 4], {96, 96});
        else
            sprite = Sprite::Shape("shape", shapes[i % 5], {80, 80}, Color(0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.8f), 16);
        auto& go = engine.CreateObject("sprite");
        // Ten columns 0.9 apart and twenty rows 0.7 apart: sprite 25 is in column 5, row 2, at
        // (0.5, -5.6). The centres run from -4 to 4.1 and from -7 to 6.3, inside the view.
        go.transform().SetPosition({-4.f + static_cast<float>(i % 10) * 0.9f, -7.f + static_cast<float>(i / 10) * 0.7f, 0});
        if (turned) go.transform().SetLocalRotation(static_cast<float>(i % 4) * 15.f);
        go.AddComponent<SpriteRenderer>(sprite).SetSortingOrder(i % 5);
    }

    auto& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto panel = Sprite::Shape("panel", Shape::RoundedRect, {200, 80}, Color::White(), 24);
    for (int i = 0; i < 50; ++i) {
        auto& go = engine.CreateObject("ui", &canvasObject.transform());
        auto& rt = go.AddComponent<RectTransform>();
        // Two columns at x 40 and 560 with rows 70 apart: element 7 lands at (560, 310).
        rt.Place({0, 0}, {320, 60}, {40.f + static_cast<float>(i % 2) * 520.f, 100.f + static_cast<float>(i / 2) * 70.f});
        rt.SetPivot({0, 0});
        // Remainders 0, 1 and 2 become a plain, a horizontally filled and a radially filled image,
        // ten of each; 3 and 4 become the 20 labels.
        if (i % 5 < 3) {
            auto& image = go.AddComponent<Image>();
            image.SetSprite(panel);
            image.SetColor(Color(0.9f, 0.5f, 0.2f, 0.8f));
            if (i % 5 == 1) {
                image.SetFillMethod(Image::FillMethod::Horizontal);
                image.SetFillAmount(0.6f);
            }
            if (i % 5 == 2) {
                image.SetFillMethod(Image::FillMethod::Radial360);
                image.SetFillAmount(0.7f);
            }
        } else {
            auto& label = go.AddComponent<TextLabel>();
            label.SetText(i % 2 ? "Level " + std::to_string(i) + " <sprite name=\"coin\"> 120" : "Grill " + std::to_string(i));
            label.SetFontSize(36);
        }
    }
}

// Members are initialised in the order they are declared: error must exist before Open and Create
// write to it, and the target needs the context. Reordering them breaks this.
struct Fixture {
    std::string error;
    std::unique_ptr<SdlContext> sdl = SdlContext::Open(SdlContext::Video::Headless, error);
    std::unique_ptr<SdlOffscreen> offscreen = sdl ? SdlOffscreen::Create(540, 960, error) : nullptr;
    std::unique_ptr<Engine> engine;

    explicit Fixture(bool turned) {
        Log::SetEchoLevel(LogLevel::Warning);
        // Leaves engine null, which is how the benchmarks detect a failed set-up.
        if (!offscreen) return;
        engine = std::make_unique<Engine>();
        BuildScene(*engine, turned);
        engine->Step(1 / 60.);
        engine->Step(1 / 60.);
        offscreen->Draw(*engine);  // textures made here, not in the timed frames
    }
    // The destructor body runs before the members are destroyed, so the engine goes while the
    // target and the SDL context still exist.
    ~Fixture() { engine.reset(); }
};

// One frame of a still scene: every texture already made. Argument: whether
// three sprites in four are turned (15, 30 or 45 degrees).
void BM_RenderFrame(benchmark::State& state) {
    Fixture f(state.range(0) != 0);
    if (!f.engine) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state) f.offscreen->Draw(*f.engine);
    // Describes the last timed draw alone, not a sum over the iterations.
    const auto& stats = f.offscreen->Renderer().LastFrame();
    state.counters["sprites"] = stats.sprites;
    state.counters["graphics"] = stats.graphics;
    state.counters["textures"] = static_cast<double>(stats.textures);
}
BENCHMARK(BM_RenderFrame)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every sprite turns and pulses in scale each frame, as under tweens.
void BM_RenderAnimatedFrame(benchmark::State& state) {
    Fixture f(true);
    if (!f.engine) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    // Collected once before timing. The pointers stay valid because the loop neither creates nor
    // destroys objects.
    auto renderers = f.engine->GetWorld().FindAllActive<SpriteRenderer>();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            Transform& t = renderers[i]->transform();
            // Each sprite turns 3 degrees a frame and is one degree ahead of the one before it:
            // frame 10, sprite 5 stands at 35 degrees.
            t.SetLocalRotation(static_cast<float>((frame * 3 + static_cast<int>(i)) % 360));
            // Scale climbs from 1 to 1.1425 over 20 frames and then drops back to 1, with
            // neighbouring sprites one frame apart.
            const float s = 1.f + 0.15f * static_cast<float>((frame + static_cast<int>(i)) % 20) / 20.f;
            t.SetLocalScale({s, s, 1});
        }
        f.offscreen->Draw(*f.engine);
    }
    state.counters["textures"] = static_cast<double>(f.offscreen->Renderer().LastFrame().textures);
}
BENCHMARK(BM_RenderAnimatedFrame)->Unit(benchmark::kMillisecond);

// The game's boot screen three frames in, as the screen tests draw it.
void BM_BootScreenFrame(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Warning);
    std::string error;
    auto sdl = SdlContext::Open(SdlContext::Video::Headless, error);
    auto offscreen = sdl ? SdlOffscreen::Create(540, 960, error) : nullptr;
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The inner block ends the engine's life before the target is reset.
        Engine engine;
        Bench::StepToBootScreen(engine);
        offscreen->Draw(engine);
        for (auto _ : state) offscreen->Draw(engine);
        state.counters["graphics"] = offscreen->Renderer().LastFrame().graphics;
    }
    // Released explicitly while the SDL context is still open.
    offscreen.reset();
}
BENCHMARK(BM_BootScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zorvik::Platform
