/*
 * Turns load requests into operations and carries them out when the engine calls ProcessLoads at
 * the end of a frame. A request is stamped with the current frame and waits until a later one, so
 * the calling code finishes before its scene is torn down. Perform swaps the scenes, and only then
 * are the operations finished and their callbacks run.
 */
#include "platform/SceneManager.h"

#include "platform/base/FrameTime.h"
#include "platform/base/Log.h"
#include "platform/object/World.h"

namespace Zorvik::Platform {

void SceneLoadOperation::OnCompleted(std::function<void()> fn) {
    if (done_) {
        fn();
        return;
    }
    callbacks_.push_back(std::move(fn));
}

void SceneLoadOperation::Finish(bool failed) {
    failed_ = failed;
    progress_ = 1;
    done_ = true;
    // Moved out before the calls. Since done_ is already set, a callback registered from inside
    // one of these runs at once and never touches the list being walked.
    auto cbs = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : cbs) cb();
}

SceneManager::SceneManager(World& world, const FrameTime& time, Engine& engine)
    : world_(world), time_(time), engine_(engine) {}

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    for (auto& e : entries_)
        if (e->name == name) {
            // Replaced in place, so a pending load that points at this entry stays valid and uses
            // the new builder.
            e->buildIndex = buildIndex;
            e->build = std::move(builder);
            return;
        }
    entries_.push_back(std::make_unique<Entry>(Entry{std::move(name), buildIndex, std::move(builder)}));
}

const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
    for (auto& e : entries_)
        if (e->name == name) return e.get();
    return nullptr;
}

bool SceneManager::Has(std::string_view name) const { return Find(name) != nullptr; }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(std::string_view name) {
    return Request(Find(name), "\"" + std::string(name) + "\"");
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(int buildIndex) {
    const Entry* found = nullptr;
    // No early exit: if several scenes share an index, the one registered last wins.
    for (auto& e : entries_)
        if (e->buildIndex == buildIndex) found = e.get();
    return Request(found, "at build index " + std::to_string(buildIndex));
}

std::shared_ptr<SceneLoadOperation> SceneManager::Request(const Entry* entry, std::string label) {
    auto op = std::make_shared<SceneLoadOperation>(entry ? entry->name : label);
    if (!entry) {
        Log::Error("Scene " + label + " is not registered");
        // An unknown scene completes as failed before the caller gets the operation, so its
        // OnCompleted callback runs immediately.
        op->Finish(true);
        return op;
    }
    pending_.push_back({op, entry, time_.frameCount});
    return op;
}

void SceneManager::ProcessLoads(long frame) {
    for (auto& p : pending_)
        if (p.requestFrame < frame && !p.op->done_) p.op->progress_ = 0.9f;
    // A load requested in frame 7 is passed over by ProcessLoads(7) and taken in frame 8. Requests
    // made by the builder or the callbacks below go into pending_ with the current frame and wait
    // likewise.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->requestFrame < frame) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // Single mode: only the last request is built; the earlier ones end with it.
    Perform(*due.back().entry);
    for (auto& p : due) p.op->Finish(false);
}

void SceneManager::Perform(const Entry& entry) {
    int old = active_.id;
    world_.DestroyScene(old);
    active_ = SceneInfo{entry.name, entry.buildIndex, nextId_++};
    world_.SetActiveSceneId(active_.id);
    // Covers the whole builder call and closes on return, before ProcessLoads runs the completion
    // callbacks.
    World::BuildScope build(world_);
    entry.build(engine_);
}

}  // namespace Zorvik::Platform
