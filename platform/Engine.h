#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/EngineFwd.h"
#include "platform/EngineService.h"
#include "platform/FrameStreams.h"
#include "platform/base/FrameTime.h"
#include "platform/base/Preferences.h"
#include "platform/base/UtcClock.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// The order of the hooks within one phase of the frame, lowest first; hooks
// with equal values run in the order they were added.
struct HookOrder {
    // Input phase.
    static constexpr int kInput = 100;          // Input: this frame's pointer and keys
    static constexpr int kUiEvents = 200;       // EventSystem: pointer events to the UI, after Input
    static constexpr int kMainLoopQueue = 300;  // MainLoopQueue: callbacks handed back by outside services
    static constexpr int kAssetLoads = 400;     // AssetLoader: load operations advance and complete
    static constexpr int kGameStart = 500;      // the game's work waiting for the first scene
    // Tweens phase.
    static constexpr int kTweens = 100;  // TweenManager
    // EndOfFrame phase.
    static constexpr int kCloudFlush = 100;  // LocalCloudStore writes its device file
};

// The frame loop. Step(dt) runs one frame in this order:
//   1. time advances (frame count, scaled and unscaled delta);
//   2. input hooks (pointer and keys, UI pointer events; see HookOrder);
//   3. fixed steps: zero or more, each running FixedUpdate of the components
//      that take it (see Fixed steps below);
//   4. Update of every live component, then the per-frame stream;
//   5. routines (next-frame, seconds and condition waits);
//   6. tween hooks;
//   7. LateUpdate, then late hooks;
//   8. end of frame: end-of-frame routine waits, OnEndOfFrame, end-of-frame
//      hooks (preferences are written here when they changed);
//   9. the destroy queue;
//  10. scene loads requested on an earlier frame;
//  11. the preferences file, when the store changed during the frame.
//
// Fixed steps: the frame's scaled delta adds to a backlog, and each whole
// Time().fixedDeltaTime of it (1/50 s unless set) is one step, so over many
// frames the steps keep pace with game time, whatever the frame rate: none
// while the time scale is 0, twice as many at scale 2. A frame runs at most
// kMaxFixedStepsPerFrame steps; the backlog beyond them is dropped, so after
// a long frame the steps fall behind game time rather than pile up. The
// count only depends on the deltas given to Step, so a headless run repeats
// step for step.
// Everything runs on the calling thread. The most recently made engine that
// is still alive is Engine::Current().
class Engine {
public:
    enum class Phase { Input, Tweens, Late, EndOfFrame };

    // About 0.2 s of game time at the default step.
    static constexpr int kMaxFixedStepsPerFrame = 10;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Step(double dt);

    FrameTime& Time() { return time_; }
    const FrameTime& Time() const { return time_; }
    void SetTimeScale(double s) { time_.timeScale = s < 0 ? 0 : s; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

    const UtcClock& Clock() const { return *clock_; }
    double UtcNow() const { return clock_->Now(); }
    void SetClock(std::unique_ptr<UtcClock> clock) { clock_ = std::move(clock); }

    // The stored preferences: in memory until the host installs a file-backed
    // store. Written at the end of every frame in which they changed, and when
    // the engine goes away.
    Preferences& Prefs() { return prefs_; }
    void SetPreferences(Preferences prefs) { prefs_ = std::move(prefs); }

    World& GetWorld() { return *world_; }
    SceneManager& Scenes() { return *scenes_; }
    TemplateRegistry& Templates() { return *templates_; }
    RoutineScheduler& Routines() { return *routines_; }
    // A host that outlives every scene.
    RoutineHost& PersistentHost() { return *persistentHost_; }

    // The world's (and the template registry's) calls, for short.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    Handle<GameObject> Instantiate(const std::string& templateKey, Transform* parent = nullptr);
    void Destroy(GameObject& go, double delaySeconds = 0);
    void Destroy(Component& c);
    void DontDestroyOnLoad(GameObject& go);
    // Include World.h where used.
    template <class T, class W = World>
    T* FindFirstActive() const {
        return static_cast<const W&>(*world_).template FindFirstActive<T>();
    }

    // Frame count of each frame, published after the Update pass.
    Observable<long> EveryUpdate() const { return everyUpdate_.AsObservable(); }
    // Intervals, timers and the next frame on this engine's clock.
    const FrameStreams& Streams() const { return streams_; }
    // true when the application is paused (sent to background), false when resumed.
    Observable<bool> OnApplicationPause() const { return pause_.AsObservable(); }
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }
    Observable<Unit> OnApplicationQuit() const { return quit_.AsObservable(); }
    // Ends the run: publishes OnApplicationQuit once; the host loop stops.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    template <class T>
    T& Service() {
        static_assert(std::is_base_of_v<EngineService, T>);
        if (auto* found = FindService<T>()) return *found;
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        services_.push_back({std::type_index(typeid(T)), std::move(made)});
        return ref;
    }
    template <class T>
    T* FindService() const {
        for (auto& s : services_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.service.get());
        return nullptr;
    }

    // Extension points for the subsystems that run inside a frame. Hooks of
    // one phase run by `order` (HookOrder). A hook added while a phase's
    // hooks run joins after that run (so a later phase of the same frame
    // already runs it). The hook stays while the subscription lives;
    // disposing it, even from inside the hook, removes it.
    [[nodiscard]] Subscription AddHook(Phase phase, int order, std::function<void()> fn);

private:
    struct Hook {
        Phase phase;
        int order;
        bool alive;
        std::function<void()> fn;
    };
    void RunHooks(Phase phase);
    void RunFixedSteps();
    void InsertHook(std::shared_ptr<Hook> hook);

    FrameTime time_;
    double fixedBacklog_ = 0;  // scaled seconds not yet taken by a fixed step
    std::unique_ptr<UtcClock> clock_;
    Preferences prefs_ = Preferences::InMemory();
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TemplateRegistry> templates_;
    std::unique_ptr<RoutineHost> persistentHost_;
    Subject<long> everyUpdate_;
    Subject<bool> pause_;
    Subject<Unit> quit_;
    FrameStreams streams_{time_, everyUpdate_.AsObservable()};
    std::vector<std::shared_ptr<Hook>> hooks_;       // by order, then by addition
    std::vector<std::shared_ptr<Hook>> addedHooks_;  // added while hooks ran
    bool runningHooks_ = false;
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<EngineService> service;
    };
    std::vector<ServiceEntry> services_;
    bool multiTouch_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace Zorvik::Platform
