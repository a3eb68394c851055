#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/EngineService.h"
#include "platform/FrameStreams.h"
#include "platform/base/FrameTime.h"
#include "platform/base/Preferences.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/SceneManager.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/base/UtcClock.h"
#include "platform/object/World.h"
#include "platform/rx/Subject.h"

namespace Zorvik::Platform {

// The frame loop. Step(dt) runs one frame in this order:
//   1. time advances (frame count, scaled and unscaled delta);
//   2. input hooks (pointer and keys, UI pointer events);
//   3. Update of every live component, then the per-frame stream;
//   4. routines (next-frame, seconds and condition waits);
//   5. tween hooks;
//   6. LateUpdate, then late hooks;
//   7. end of frame: end-of-frame routine waits, OnEndOfFrame, end-of-frame
//      hooks (preferences are written here when they changed);
//   8. the destroy queue;
//   9. scene loads requested on an earlier frame;
//  10. the preferences file, when the store changed during the frame.
// Everything runs on the calling thread. The most recently made engine that
// is still alive is Engine::Current().
class Engine {
public:
    enum class Phase { Input, Tweens, Late, EndOfFrame };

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

    GameObject& CreateObject(std::string name, Transform* parent = nullptr) {
        return world_->CreateObject(std::move(name), parent);
    }
    Handle<GameObject> Instantiate(const std::string& templateKey, Transform* parent = nullptr) {
        return templates_->Instantiate(templateKey, parent);
    }
    void Destroy(GameObject& go, double delaySeconds = 0) { world_->Destroy(go, delaySeconds); }
    void Destroy(Component& c) { world_->Destroy(c); }
    void DontDestroyOnLoad(GameObject& go) { world_->DontDestroyOnLoad(go); }
    template <class T>
    T* FindFirstActive() const {
        return world_->FindFirstActive<T>();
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

    // Extension points for the subsystems that run inside a frame. The id
    // removes the hook again.
    int AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(int id);

private:
    void RunHooks(Phase phase);

    FrameTime time_;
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
    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<EngineService> service;
    };
    std::vector<ServiceEntry> services_;
    int nextHookId_ = 1;
    bool multiTouch_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace Zorvik::Platform
