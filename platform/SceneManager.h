#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zorvik::Platform {

class Engine;
class World;
struct FrameTime;

// Progress of one scene load. Done on a later frame than the request.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
    const std::string& SceneName() const { return scene_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    // Called once when done (at once if it already is).
    void OnCompleted(std::function<void()> fn);

private:
    friend class SceneManager;
    void Finish(bool failed);
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::function<void()>> callbacks_;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int id = 0;
};

// Scenes registered by name and build index, each a builder that makes its
// objects. Loading is single mode: on the frame after the request, every
// object of the loaded scenes is destroyed (persistent ones stay), the new
// scene becomes active and its builder runs; Awake and OnEnable of its objects
// run before the completion callbacks. When several loads fall due on one
// frame only the last is built, and every one of them completes with it.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    // `engine` is handed to the builders; `time` dates the requests.
    SceneManager(World& world, const FrameTime& time, Engine& engine);

    void Register(std::string name, int buildIndex, Builder builder);
    bool Has(std::string_view name) const;
    const SceneInfo& ActiveScene() const { return active_; }

    std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadScene(int buildIndex);
    std::shared_ptr<SceneLoadOperation> ReloadActiveScene() { return LoadScene(active_.name); }

    // Called by the engine at the end of each frame.
    void ProcessLoads(long frame);

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };
    struct Pending {
        std::shared_ptr<SceneLoadOperation> op;
        const Entry* entry;
        long requestFrame;
    };
    const Entry* Find(std::string_view name) const;
    std::shared_ptr<SceneLoadOperation> Request(const Entry* entry, std::string label);
    void Perform(const Entry& entry);

    World& world_;
    const FrameTime& time_;
    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Pending> pending_;
    SceneInfo active_{"", -1, 0};
    int nextId_ = 1;
};

}  // namespace Zorvik::Platform
