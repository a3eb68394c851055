/*
 * Runs the frame loop and owns the parts it drives: routines, world, scenes, templates, services
 * and hooks. Step first advances time_, then takes the passes in a fixed order, so each pass sees
 * what the earlier ones did. Subsystems join a frame through AddHook, and RunHooks calls the live
 * hooks of one phase out of a single sorted list. The destroy queue and scene loads come after the
 * last hooks of the frame.
 */
#include "platform/Engine.h"

#include "platform/SceneManager.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/object/World.h"
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Zorvik::Platform {
namespace {
// Live engines, newest last; the current one is the newest still alive.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine()
    : clock_(std::make_unique<SystemUtcClock>()),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      world_(std::make_unique<World>(*routines_, time_, *this)),
      scenes_(std::make_unique<SceneManager>(*world_, time_, *this)),
      templates_(std::make_unique<TemplateRegistry>(*world_)),
      persistentHost_(std::make_unique<RoutineHost>(*routines_)) {
    // Listed last, so while the parts above are being built Current() still answers with the
    // engine made before, if there is one.
    LiveEngines().push_back(this);
}

Engine::~Engine() {
    // The objects' last moments may still use the world, the services and
    // the persistent host, so those outlive the teardown of the objects.
    routines_->StopEverything();
    world_->DestroyAll();
    // Stopped a second time because teardown code run by DestroyAll may have started new routines.
    routines_->StopEverything();
    while (!services_.empty()) services_.pop_back();
    // Comes after the services are gone, so a preference changed while one of them is destroyed is
    // still written.
    prefs_.FlushIfDirty();
    // Removes by value, not from the back: engines may die in another order than they were made.
    std::erase(LiveEngines(), this);
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    return world_->CreateObject(std::move(name), parent);
}

Handle<GameObject> Engine::Instantiate(const std::string& templateKey, Transform* parent) {
    return templates_->Instantiate(templateKey, parent);
}

void Engine::Destroy(GameObject& go, double delaySeconds) { world_->Destroy(go, delaySeconds); }

void Engine::Destroy(Component& c) { world_->Destroy(c); }

void Engine::DontDestroyOnLoad(GameObject& go) { world_->DontDestroyOnLoad(go); }

Engine& Engine::Current() {
    if (LiveEngines().empty()) {
        std::fputs("Engine::Current() used with no engine alive\n", stderr);
        std::abort();
    }
    return *LiveEngines().back();
}

bool Engine::HasCurrent() { return !LiveEngines().empty(); }

void Engine::Step(double dt) {
    // Written as a negation so that NaN becomes 0 as well as a negative delta.
    if (!(dt >= 0)) dt = 0;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;

    RunHooks(Phase::Input);
    // With frames of 1/60 s and steps of 1/50 s, the first frame leaves about 0.0167 s and runs no
    // step. The next five run one each, so 0.1 s of game time gives five steps.
    fixedBacklog_ += time_.deltaTime;
    // kTimeSlack: summed deltas round (frames of 1/60 s fall just short of whole steps).
    if (fixedBacklog_ + kTimeSlack >= time_.fixedDeltaTime) RunFixedSteps();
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

// At least one step is due.
void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // A step of zero would never shrink the backlog, and fmod by zero gives NaN, which would then
    // stay in fixedBacklog_.
    if (!(step > 0)) {
        fixedBacklog_ = 0;
        return;
    }
    const bool anyTakers = world_->TakesFixedSteps();
    for (int i = 0; i < kMaxFixedStepsPerFrame && fixedBacklog_ + kTimeSlack >= step; ++i) {
        fixedBacklog_ -= step;
        time_.fixedStepCount += 1;
        time_.fixedTime += step;
        // The fixed counters advance even with no takers; only the pass over the world is skipped.
        if (anyTakers) world_->RunFixedUpdate();
    }
    // Still due after the cap: whole steps are dropped and the fraction kept. From an empty
    // backlog, 0.51 s at 0.02 s runs ten steps, leaves 0.31 s and keeps about 0.01 s.
    if (fixedBacklog_ + kTimeSlack >= step) fixedBacklog_ = std::fmod(fixedBacklog_ + kTimeSlack, step);
    // The slack can let a step run slightly early, leaving a tiny negative remainder.
    if (fixedBacklog_ < 0) fixedBacklog_ = 0;
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    pause_.OnNext(paused);
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before publishing, so a subscriber that calls Quit() again returns at once.
    quitRequested_ = true;
    quit_.OnNext();
    // Flushed after the subscribers ran, to include what they stored.
    prefs_.FlushIfDirty();
}

Subscription Engine::AddHook(Phase phase, int order, std::function<void()> fn) {
    auto hook = std::make_shared<Hook>(Hook{phase, order, true, std::move(fn)});
    // The subscription holds the hook weakly, so disposing it after the engine is gone does
    // nothing.
    std::weak_ptr<Hook> weak = hook;
    if (runningHooks_)
        addedHooks_.push_back(std::move(hook));
    else
        InsertHook(std::move(hook));
    // Only marks it: the hook may be running; RunHooks drops it afterwards.
    return Subscription([weak] {
        if (auto h = weak.lock()) h->alive = false;
    });
}

void Engine::InsertHook(std::shared_ptr<Hook> hook) {
    // upper_bound lands behind equal orders: a new 200 among 100, 200, 300 goes just before 300.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), hook->order,
                               [](int order, const std::shared_ptr<Hook>& h) { return order < h->order; });
    hooks_.insert(at, std::move(hook));
}

// hooks_ must not change shape while it is walked, so additions wait in addedHooks_ and disposed
// hooks are only skipped. Both are settled after the loop; a hook added and disposed within one
// run never gets called.
void Engine::RunHooks(Phase phase) {
    runningHooks_ = true;
    for (const auto& h : hooks_)
        if (h->phase == phase && h->alive) h->fn();
    runningHooks_ = false;
    std::erase_if(hooks_, [](const std::shared_ptr<Hook>& h) { return !h->alive; });
    for (auto& h : std::exchange(addedHooks_, {}))
        if (h->alive) InsertHook(std::move(h));
}

}  // namespace Zorvik::Platform
