/*
 * Times frames of a fully set up level scene, once with engine logic alone and once with drawing
 * to an offscreen target. Both benchmarks build a BusyLevel, whose constructor installs the
 * services, picks the level, loads the scene, grabs a piece and starts a shake; Frame then moves
 * the pointer and steps the engine. The constructor's order matters, since the board and camera it
 * looks up belong to the loaded scene. Counters taken after the loop report whether the piece was
 * still held, and in the logic benchmark whether the shake still ran.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKitRuntime.h"
#include "core/utilities/ServiceLocator.h"
#include "platform/2d/Camera2D.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/sdl/LogicalScreen.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlOffscreen.h"
#include "play/PlayInstaller.h"
#include "play/board/GameMapUI.h"
#include "play/input/InputController.h"
#include "play/level/PreloadManager.h"
#include "play/player/TestDataHandler.h"
#include "play/scenes/GamePlayScene.h"
#include "services/ServicesInstaller.h"

namespace Emberlane {
namespace {

namespace P = Zorvik::Platform;

constexpr int kBusiestLevel = 41;
constexpr double kFrame = 1.0 / 60.0;

// The level scene on the busiest shipped level, a piece held and moving,
// the hint shake running.
class BusyLevel {
public:
    BusyLevel() {
        P::Log::SetEchoToStderr(false);
        engine.Service<Zorvik::ZKitRuntime>().saveHandler = std::make_unique<Zorvik::SaveHandlers::PlayerPrefSaveHandler>();
        Zorvik::ServicesInstaller::Install(engine);
        PlayInstaller::Install(engine);
        PlayInstaller::MakePersistentObjects(engine);
        for (int i = 0; i < 3; ++i) engine.Step(kFrame);
        // The level index is set before the next Step and before the scene loads, so it is in
        // place when the level scene starts.
        engine.CreateObject("TestData").AddComponent<TestDataHandler>().LevelIndex = kBusiestLevel;
        engine.Step(kFrame);
        P::LogicalScreen::Apply(engine, 540, 960);
        engine.Scenes().LoadScene(GamePlayScene::kName);
        // Ninety frames are 1.5 seconds of game time, run before the board is looked up and
        // touched.
        for (int i = 0; i < 90; ++i) engine.Step(kFrame);
        GameMapUI* board = ServiceLocator::Get<GameMapUI>();
        GrillMachineUI* grill = board->ListMachine.at(0).Get();
        // The slot's position is in world units while the pointer takes screen coordinates, hence
        // the conversion through the main camera.
        const P::Vec2 at = P::Camera2D::Main()->WorldToScreen(grill->SlotTransform(1)->Position());
        input().PushPointer(P::PointerAction::Down, at);
        engine.Step(kFrame);
        std::vector<P::Handle<P::GameObject>> shaken;
        // Starts at grill 1 because the held piece comes from grill 0. A grill whose first meal is
        // empty adds nothing, so the list may hold fewer than three objects.
        for (int g = 1; g <= 3; ++g)
            if (auto* m = board->ListMachine.at(g)->Meals[0].Get()) shaken.emplace_back(m->SpriteRenderer->gameObject());
        board->ShakeObjectsTogether(shaken, 0.05f, 0.1f, 4);
        from = at;
    }
    P::Input& input() { return engine.Service<P::Input>(); }
    // One frame with the held piece moved a little.
    void Frame() {
        // The offset cycles through 40 positions around the grab point: step 1 gives (2, -1), step
        // 39 gives (78, -39), then step 0 returns to the start. The pointer therefore stays near
        // the slot however many iterations run.
        step = (step + 1) % 40;
        input().PushPointer(P::PointerAction::Move, {from.x + static_cast<float>(step) * 2, from.y - static_cast<float>(step)});
        engine.Step(kFrame);
    }
    bool Holding() { return ServiceLocator::Get<InputController>()->isDragging; }

    P::Engine engine;
    P::Vec2 from;
    int step = 0;
};

void BM_LevelSceneLogicFrame(benchmark::State& state) {
    BusyLevel level;
    for (auto _ : state) level.Frame();
    // A 0 here means the drag had ended by the last frame, so the figure does not describe the
    // intended busy scene.
    state.counters["holding"] = level.Holding() ? 1 : 0;
    state.counters["shaking"] = ServiceLocator::Get<GameMapUI>()->IsShaking() ? 1 : 0;
}
BENCHMARK(BM_LevelSceneLogicFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelSceneRenderedFrame(benchmark::State& state) {
    std::string error;
    auto sdl = P::SdlContext::Open(P::SdlContext::Video::Headless, error);
    if (!sdl) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Declared after the SDL context and before the offscreen target, so destruction runs target,
    // level, context.
    BusyLevel level;
    auto offscreen = P::SdlOffscreen::Create(540, 960, error);
    if (!offscreen) {
        state.SkipWithError(error.c_str());
        return;
    }
    level.Frame();
    offscreen->Draw(level.engine);  // textures made here, not in the timed frames
    for (auto _ : state) {
        level.Frame();
        offscreen->Draw(level.engine);
    }
    state.counters["holding"] = level.Holding() ? 1 : 0;
}
BENCHMARK(BM_LevelSceneRenderedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Emberlane
