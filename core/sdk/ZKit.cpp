/*
 * Creates the root object on demand, installs the handlers and drives the start-up routine. Init
 * stores everything in ZKitRuntime before InnerStartUp runs, because each start-up step reads its
 * handler or processor from there. Tracking goes through the same shared state.
 */
#include "core/sdk/ZKit.h"

#include "core/save/PlayerPrefSaveHandler.h"
#include "core/sdk/ZKitRuntime.h"
#include "core/tracking/DebugTrackHandler.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"

namespace Zorvik {

using Platform::Engine;
using Platform::Routine;

namespace {
ZKitRuntime& Runtime() { return Engine::Current().Service<ZKitRuntime>(); }

Routine InnerStartUp() {
    auto& rt = Runtime();
    co_await rt.saveHandler->Initialize();
    // The processor is fetched again after each wait, since it may have been destroyed in the
    // meantime and then reads as null.
    if (auto* p = Runtime().processor.Get()) co_await p->PostSaveSequence();
    if (auto* p = Runtime().processor.Get()) ZKit::Calendar::Initialize(p->CalendarHandlers());
    else ZKit::Calendar::Initialize({});
    // Set before the pause and the finish step, so FinishLoad() can be true while OnFinishLoad has
    // yet to run.
    Runtime().finishLoad = true;
    co_await Platform::Wait::Seconds(0.5);
    if (auto* p = Runtime().processor.Get()) co_await p->OnFinishLoad();
}
}  // namespace

ZKit& ZKit::Instance() {
    auto& rt = Runtime();
    // A root already being destroyed counts as absent, and a new one takes its place.
    if (auto* root = rt.root.Get(); root && !root->gameObject().IsDestroying()) return *root;
    auto& engine = Engine::Current();
    auto& go = engine.CreateObject("ZKit");
    go.SetHidden(true);
    engine.DontDestroyOnLoad(go);
    auto& zkit = go.AddComponent<ZKit>();
    rt.root = Platform::Handle<ZKit>(zkit);
    return zkit;
}

bool ZKit::FinishLoad() { return Runtime().finishLoad; }

Routine ZKit::Init(ISDKProcessor* processor, std::unique_ptr<SaveHandlers::ISaveHandler> saveHandler,
                   std::unique_ptr<TrackHandlers::ITrackHandler> trackHandler) {
    Instance();
    auto& rt = Runtime();
    // Cleared so that a repeated Init does not report the earlier run's result.
    rt.finishLoad = false;
    rt.processor = InterfaceRef<ISDKProcessor>(processor);
    rt.saveHandler = saveHandler ? std::move(saveHandler) : std::make_unique<SaveHandlers::PlayerPrefSaveHandler>();
    rt.trackHandler = trackHandler ? std::move(trackHandler) : std::make_unique<TrackHandlers::DebugTrackHandler>();
    co_await InnerStartUp();
}

void ZKit::Tracking::Log(const std::string& evt, const std::optional<TrackHandlers::TrackArgs>& args) {
    auto& handler = Runtime().trackHandler;
    if (!handler) {
        Platform::Log::Error("ZKit.Tracking used before ZKit.Init installed a track handler");
        return;
    }
    if (args)
        handler->Log(evt, *args);
    else
        handler->Log(evt);
}

}  // namespace Zorvik
