#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/EngineService.h"
#include "platform/object/Object.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetOperation.h"
#include "platform/assets/AssetReader.h"
#include "platform/assets/DataAssetRegistry.h"
#include "platform/assets/InstantiateOperation.h"
#include "platform/assets/LabelLoadOperation.h"
#include "platform/assets/LoadOperation.h"
#include "platform/assets/SceneOperation.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

// Loads the catalog's assets by key and by label, makes template instances
// and starts scene loads: engine.Service<AssetLoader>().
//
// Every request returns an operation that completes on a later frame, never
// inside the call. The loader works in a hook of the Input phase (the first
// phase of a frame) on the requests made on earlier frames, in request
// order; so a routine waiting on an operation (`co_await op`) resumes in the
// routines phase of the frame it completes. A label load takes AssetsPerFrame() entries per frame
// (default 4), so its PercentComplete moves over the frames; a single load,
// an instance or a failed request completes on the first such frame. The
// assets an asset references (AssetRef) load with it, within its step.
//
// Loaded assets are shared: while loaded, every load of a key gives the same
// live object. Each operation holds a reference on what it loaded, and an
// asset holds one on each asset it references. Release gives an operation's
// references back; an asset whose last reference goes is unloaded (the
// loader forgets it; shared_ptrs held elsewhere stay valid). An operation
// dropped without Release keeps its assets loaded.
//
// Errors (a key not in the catalog, a missing file, bad JSON, an unknown
// "$type", the wrong class) are logged and fail the operation with a message
// naming the key and the file.
class AssetLoader : public EngineService {
public:
    static constexpr int kDefaultAssetsPerFrame = 4;

    explicit AssetLoader(Engine& engine);
    ~AssetLoader() override;
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // EMBERLANE_CONTENT_DIR: the content folder of the source tree.
    static std::filesystem::path DefaultContentDirectory();
    const std::filesystem::path& ContentDirectory() const { return contentDir_; }
    // Uses another content folder (its catalog.json is read on next use).
    // Refused, with an error, while anything is loaded or pending.
    bool SetContentDirectory(std::filesystem::path dir);
    // Read from the content folder on first use.
    const AssetCatalog& Catalog();
    DataAssetRegistry& Types() { return types_; }

    int AssetsPerFrame() const { return assetsPerFrame_; }
    void SetAssetsPerFrame(int n) { assetsPerFrame_ = n < 1 ? 1 : n; }

    bool IsValidKey(std::string_view key) { return Catalog().Has(key); }

    // Every entry with the label, results in catalog order. One entry that
    // fails fails the operation; the others still load and stay loaded. An
    // unknown label fails.
    std::shared_ptr<LabelLoadOperation> LoadAssetsByLabel(const std::string& label);
    // T is a DataAsset class, Sprite or TemplateAsset; an asset of another
    // class fails the load.
    template <class T>
    std::shared_ptr<LoadOperation<T>> LoadAsset(const std::string& key);
    // A template entry's object, made through engine.Templates().Instantiate
    // (named after the template with "(Clone)"); its Awake has run when the
    // operation is done. The parent must still be alive then.
    std::shared_ptr<InstantiateOperation> InstantiateAsync(const std::string& key, Transform* parent = nullptr);
    // A scene entry, loaded through engine.Scenes().LoadScene (single mode).
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& key);

    // Gives back what the operation holds: its references on loaded assets,
    // its instance (destroyed). A pending operation is cancelled: it reads
    // done and failed, its callbacks never run and a cancelled instance is
    // never handed out. Releasing again only warns.
    void Release(const std::shared_ptr<AssetOperation>& op);

    bool IsLoaded(std::string_view key) const { return cache_.find(key) != cache_.end(); }
    int ReferenceCount(std::string_view key) const;
    std::size_t LoadedCount() const { return cache_.size(); }

private:
    struct Loaded {
        std::shared_ptr<Object> object;
        int refs = 0;
        std::vector<std::string> deps;  // keys it holds a reference on
    };
    struct Job {
        std::shared_ptr<AssetOperation> op;
        long requestFrame;
        std::function<void()> step;
    };
    using Cache = std::map<std::string, Loaded, std::less<>>;

    void Enqueue(std::shared_ptr<AssetOperation> op, std::function<void()> step);
    void Advance();
    // Logs the error and completes the operation with it.
    static void Fail(AssetOperation& op, const std::string& error);
    // The asset of a key, loaded now when it is not yet (with a reference
    // count of 0). Null, with `error`, when it cannot load.
    std::shared_ptr<Object> Obtain(const std::string& key, std::string& error);
    std::shared_ptr<Object> LoadData(const CatalogEntry& entry, std::vector<std::string>& deps, std::string& error);
    void ResolveRef(const CatalogEntry& from, const AssetReadState::PendingRef& ref, std::vector<std::string>& deps);
    void Hold(AssetOperation& op, const std::string& key);
    void Acquire(const std::string& key);
    void Unref(const std::string& key);
    void DropIfUnused(const std::string& key);
    void Unload(Cache::iterator it);
    std::string Where(const std::string& key);
    std::string ClassLabel(std::type_index type) const;
    static std::string Describe(const Object& asset);

    Engine& engine_;
    std::filesystem::path contentDir_;
    AssetCatalog catalog_;
    bool catalogRead_ = false;
    DataAssetRegistry types_;
    Cache cache_;
    std::set<std::string, std::less<>> resolving_;  // data assets whose references are being resolved
    std::vector<std::shared_ptr<Job>> jobs_;
    int assetsPerFrame_ = kDefaultAssetsPerFrame;
    Subscription hook_;
};

template <class T>
std::shared_ptr<LoadOperation<T>> AssetLoader::LoadAsset(const std::string& key) {
    static_assert(std::is_base_of_v<Object, T>, "assets derive from Object");
    auto op = std::make_shared<LoadOperation<T>>(key);
    LoadOperation<T>* raw = op.get();  // the job owns the operation while its step can run
    Enqueue(op, [this, raw] {
        std::string error;
        auto object = Obtain(raw->Key(), error);
        if (!object) return Fail(*raw, error);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) {
            error = Where(raw->Key()) + " is " + Describe(*object) + ", not " + ClassLabel(typeid(T));
            DropIfUnused(raw->Key());
            return Fail(*raw, error);
        }
        Hold(*raw, raw->Key());
        raw->result_ = std::move(typed);
        raw->Complete({});
    });
    return op;
}

}  // namespace Zorvik::Platform
