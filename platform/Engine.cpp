#include "platform/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Zorvik::Platform {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : previous_(g_current),
      clock_(std::make_unique<SystemUtcClock>()),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      world_(std::make_unique<World>(*routines_, time_, *this)),
      scenes_(std::make_unique<SceneManager>(*world_, *this)),
      templates_(std::make_unique<TemplateRegistry>(*world_)),
      persistentHost_(std::make_unique<RoutineHost>(*routines_)) {
    g_current = this;
}

Engine::~Engine() {
    persistentHost_.reset();
    routines_->StopEverything();
    world_.reset();
    routines_->StopEverything();
    while (!services_.empty()) services_.pop_back();
    prefs_.FlushIfDirty();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fputs("Engine::Current() used with no engine alive\n", stderr);
        std::abort();
    }
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Step(double dt) {
    if (!(dt >= 0)) dt = 0;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;

    RunHooks(Phase::Input);
    world_->RunUpdate();
    everyUpdate_.OnNext(time_.frameCount);
    routines_->StepFrame();
    RunHooks(Phase::Tweens);
    world_->RunLateUpdate();
    RunHooks(Phase::Late);
    routines_->StepEndOfFrame();
    world_->RunEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    world_->RunDestroyPhase();
    scenes_->ProcessLoads(time_.frameCount);
    prefs_.FlushIfDirty();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    pause_.OnNext(paused);
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    quit_.OnNext();
    prefs_.FlushIfDirty();
}

int Engine::AddHook(Phase phase, std::function<void()> fn) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(Phase phase) {
    const std::size_t n = hooks_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) {
            auto fn = hooks_[i].fn;  // the hook may add or remove hooks
            fn();
        }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

}  // namespace Zorvik::Platform
