/*
 * Runs asset requests as jobs that Advance steps once per frame, and keeps loaded assets in a
 * cache counted by reference. A request queues a step; the step calls Obtain, which returns the
 * cached object or loads it, and for data assets goes on through LoadData and ResolveRef back into
 * Obtain for what they refer to. Obtain leaves a new asset at a count of 0, so its caller must
 * take a reference or drop it. Release gives references back, and Unload passes that on to
 * dependencies. Scene loads are the exception: the scene manager runs them and only their early
 * failures use the queue.
 */
#include "platform/assets/AssetLoader.h"

#include <exception>
#include <utility>

#include "platform/2d/Sprite.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/assets/CatalogSprite.h"
#include "platform/assets/ContentPath.h"
#include "platform/assets/JsonValues.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/object/TemplateRegistry.h"
#include "platform/object/GameObject.h"

#ifndef EMBERLANE_CONTENT_DIR
// Used when the build defines no folder; being relative, it depends on the working directory of
// the process.
#define EMBERLANE_CONTENT_DIR "content"
#endif

namespace Zorvik::Platform {

AssetLoader::AssetLoader(Engine& engine) : engine_(engine), contentDir_(DefaultContentDirectory()) {
    hook_ = engine_.AddHook(Engine::Phase::Input, HookOrder::kAssetLoads, [this] { Advance(); });
}

AssetLoader::~AssetLoader() {
    // The hook captures this, so it goes first and no Advance can start during the teardown.
    hook_.Dispose();
    for (auto& job : jobs_) job->op->Abandon("the asset loader shut down");
}

std::filesystem::path AssetLoader::DefaultContentDirectory() { return EMBERLANE_CONTENT_DIR; }

bool AssetLoader::SetContentDirectory(std::filesystem::path dir) {
    for (auto& job : jobs_)
        if (!job->op->IsDone()) {
            Log::Error("The content folder cannot change while assets are loading");
            return false;
        }
    if (!cache_.empty()) {
        Log::Error("The content folder cannot change while assets are loaded");
        return false;
    }
    contentDir_ = std::move(dir);
    catalog_ = AssetCatalog();
    // Makes the next Catalog() call read catalog.json from the new folder.
    catalogRead_ = false;
    return true;
}

const AssetCatalog& AssetLoader::Catalog() {
    if (!catalogRead_) {
        // Set before reading, so a missing or broken file is tried and logged once; the empty
        // catalog then stays until the content folder is set again.
        catalogRead_ = true;
        catalog_ = AssetCatalog::FromFile(contentDir_ / AssetCatalog::kFileName);
    }
    return catalog_;
}

int AssetLoader::ReferenceCount(std::string_view key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? 0 : it->second.refs;
}

// Requests ------------------------------------------------------------------

std::shared_ptr<LabelLoadOperation> AssetLoader::LoadAssetsByLabel(const std::string& label) {
    auto op = std::make_shared<LabelLoadOperation>(label);
    const auto entries = Catalog().WithLabel(label);
    for (const CatalogEntry* e : entries)
        if (e->kind != CatalogEntry::Kind::Scene) op->pending_.push_back(e->key);
    // Tells an unknown label from one found only on scene entries. The first fails; the second has
    // nothing to load and completes without error.
    const bool known = !entries.empty();
    LabelLoadOperation* raw = op.get();
    Enqueue(op, [this, raw, known] {
        if (!known) return Fail(*raw, "no catalog entry has the label \"" + raw->Label() + "\"");
        const std::size_t total = raw->pending_.size();
        // With 10 entries and a budget of 4, the frames load 4, 4 and 2, and progress reads 0.4,
        // 0.8 and 1.0. The operation completes in the third.
        for (int budget = assetsPerFrame_; budget > 0 && raw->next_ < total; --budget) {
            // Moves on before loading, so a key that fails is not tried again and still counts
            // towards progress.
            const std::string key = raw->pending_[raw->next_++];
            std::string error;
            if (auto object = Obtain(key, error)) {
                // Taken at once: at a count of 0, the asset could be unloaded by DropIfUnused
                // while later entries load.
                Hold(*raw, key);
                raw->results_.push_back(std::move(object));
                raw->keys_.push_back(key);
            } else {
                Log::Error(error);
                raw->errors_.push_back(std::move(error));
            }
            raw->progress_ = static_cast<float>(raw->next_) / static_cast<float>(total);
        }
        if (raw->next_ < total) return;
        std::string error;
        for (auto& e : raw->errors_) error += (error.empty() ? "" : "; ") + e;
        raw->Complete(std::move(error));
    });
    return op;
}

std::shared_ptr<InstantiateOperation> AssetLoader::InstantiateAsync(const std::string& key, Transform* parent) {
    auto op = std::make_shared<InstantiateOperation>(key);
    if (parent) {
        // The parent may be destroyed before the step runs, so a handle is kept rather than the
        // pointer. The separate flag tells "no parent asked for" from "parent gone", which must
        // fail instead of placing the instance at the root.
        op->parent_ = Handle<GameObject>(parent->gameObject());
        op->hasParent_ = true;
    }
    InstantiateOperation* raw = op.get();
    Enqueue(op, [this, raw] {
        const std::string& k = raw->Key();
        // Looked up in the step, not at the request, so a template registered in between is still
        // found.
        const CatalogEntry* e = Catalog().Find(k);
        if (!e) return Fail(*raw, "template \"" + k + "\" is not in the catalog");
        if (e->kind != CatalogEntry::Kind::Template)
            return Fail(*raw, Where(k) + " is a " + KindName(e->kind) + " entry, not a template");
        if (!engine_.Templates().Has(k))
            return Fail(*raw, "template \"" + k + "\": no object template is registered under this key");
        Transform* under = nullptr;
        if (raw->hasParent_) {
            GameObject* p = raw->parent_.Get();
            if (!p || p->IsDestroying())
                return Fail(*raw, "template \"" + k + "\": the parent was destroyed before the instance was made");
            under = &p->transform();
        }
        Handle<GameObject> made = engine_.Templates().Instantiate(k, under);
        // Code run by the new object can release this operation. Release then finds result_ still
        // empty and cannot destroy the instance, so it is done here.
        if (raw->Released()) {  // released while it was being built: never handed out
            if (GameObject* go = made.Get()) engine_.Destroy(*go);
            return;
        }
        if (!made) return Fail(*raw, "template \"" + k + "\" made no object");
        raw->result_ = made;
        raw->Complete({});
    });
    return op;
}

std::shared_ptr<SceneOperation> AssetLoader::LoadSceneAsync(const std::string& key) {
    auto op = std::make_shared<SceneOperation>(key);
    const CatalogEntry* e = Catalog().Find(key);
    std::string error;
    if (!e) error = "scene \"" + key + "\" is not in the catalog";
    else if (e->kind != CatalogEntry::Kind::Scene) error = Where(key) + " is a " + KindName(e->kind) + " entry, not a scene";
    else if (!engine_.Scenes().Has(e->scene)) error = "scene \"" + key + "\": no scene \"" + e->scene + "\" is registered";
    if (!error.empty()) {
        SceneOperation* raw = op.get();
        // Queued so that a bad request also completes on a later frame, when the caller has had
        // time to attach to the operation.
        Enqueue(op, [raw, error] { Fail(*raw, error); });
        return op;
    }
    op->sceneLoad_ = engine_.Scenes().LoadScene(e->scene);
    // The operation keeps sceneLoad_, so its callback must not own the operation in turn. If the
    // caller drops the operation, the lock fails and the callback does nothing.
    std::weak_ptr<SceneOperation> weak = op;
    op->sceneLoad_->OnCompleted([weak, scene = e->scene] {
        auto o = weak.lock();
        // An operation released while its scene was loading is already done and must not complete
        // again.
        if (!o || o->IsDone()) return;
        if (o->sceneLoad_->Failed()) Fail(*o, "scene \"" + o->Key() + "\": scene \"" + scene + "\" failed to load");
        else o->Complete({});
    });
    return op;
}

void AssetLoader::Release(const std::shared_ptr<AssetOperation>& op) {
    if (!op) return;
    if (op->released_) {
        Log::Warning("Asset operation for " + op->What() + " released twice");
        return;
    }
    // Set before anything else, so that a nested Release of the same operation stops at the check
    // above and a running instantiate step can see it.
    op->released_ = true;
    op->Abandon("released before it completed");
    // Covers a label load stopped halfway, as held_ lists just the keys taken so far. The exchange
    // empties the list first, so no key can be given back twice.
    for (auto& key : std::exchange(op->held_, {})) Unref(key);
    if (auto* instance = dynamic_cast<InstantiateOperation*>(op.get()))
        if (GameObject* go = instance->result_.Get(); go && !go->IsDestroying()) engine_.Destroy(*go);
    op->DropResult();
}

// Frame work ------------------------------------------------------------------

void AssetLoader::Enqueue(std::shared_ptr<AssetOperation> op, std::function<void()> step) {
    jobs_.push_back(std::make_shared<Job>(Job{std::move(op), engine_.Time().frameCount, std::move(step)}));
}

// A request made in frame 10 gets its first step in frame 11, even if it was queued before this
// hook ran in frame 10. Unfinished jobs keep their place in the queue.
void AssetLoader::Advance() {
    if (jobs_.empty()) return;
    const long frame = engine_.Time().frameCount;
    const std::size_t count = jobs_.size();  // requests made while stepping wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Adding jobs can reallocate the vector; this copy keeps the running step and its
        // operation alive meanwhile.
        std::shared_ptr<Job> job = jobs_[i];  // a step may add jobs
        if (job->requestFrame < frame && !job->op->IsDone()) job->step();
    }
    // Removal waits until the loop is over, so the indexes stay valid while stepping.
    std::erase_if(jobs_, [](const std::shared_ptr<Job>& j) { return j->op->IsDone(); });
}

void AssetLoader::Fail(AssetOperation& op, const std::string& error) {
    Log::Error(error);
    op.Complete(error);
}

// Loading ---------------------------------------------------------------------

std::shared_ptr<Object> AssetLoader::Obtain(const std::string& key, std::string& error) {
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.object;
    const CatalogEntry* e = Catalog().Find(key);
    if (!e) {
        error = "asset \"" + key + "\" is not in the catalog";
        return nullptr;
    }
    std::shared_ptr<Object> object;
    std::vector<std::string> deps;
    std::string why;
    switch (e->kind) {
        case CatalogEntry::Kind::Data: object = LoadData(*e, deps, why); break;
        case CatalogEntry::Kind::Sprite: object = MakeCatalogSprite(*e, contentDir_, why); break;
        case CatalogEntry::Kind::Template:
            // Caches a small object naming the template; no instance is made here.
            if (const std::string* name = engine_.Templates().NameOf(key))
                object = std::make_shared<TemplateAsset>(key, *name);
            else
                why = "no object template is registered under this key";
            break;
        case CatalogEntry::Kind::Scene: why = "it is a scene; load it with LoadSceneAsync"; break;
    }
    if (!object) {
        error = Where(key) + ": " + why;
        return nullptr;
    }
    // The asset enters the cache only once fully loaded. A reference back to it during its own
    // load therefore misses the cache, and resolving_ has to catch it.
    cache_[key] = Loaded{object, 0, std::move(deps)};
    return object;
}

// Works in a fixed order: read the file, settle the type, create the object, let it read its
// fields, bind its references, then run OnLoaded. On failure it returns null with error set and
// holds no references.
std::shared_ptr<Object> AssetLoader::LoadData(const CatalogEntry& e, std::vector<std::string>& deps,
                                              std::string& error) {
    std::filesystem::path file;
    JsonValues::Json doc;
    if (!ResolveContentPath(contentDir_, e.file, file, error) || !JsonValues::ReadFile(file, doc, error))
        return nullptr;
    if (!doc.is_object()) {
        error = std::string("the file should hold a JSON object, found ") + JsonValues::Describe(doc);
        return nullptr;
    }
    std::string type = e.type;
    if (auto t = doc.find("$type"); t != doc.end()) {
        if (!t->is_string()) {
            error = std::string("\"$type\" should be a string, found ") + JsonValues::Describe(*t);
            return nullptr;
        }
        const auto& fileType = t->get_ref<const std::string&>();
        // Either place may give the type, but when both do they must match; neither one overrides
        // the other.
        if (!type.empty() && type != fileType) {
            error = "the file's \"$type\" \"" + fileType + "\" differs from the catalog's \"" + type + "\"";
            return nullptr;
        }
        type = fileType;
    }
    if (type.empty()) {
        error = "no type given (\"$type\" in the file or \"type\" in the catalog)";
        return nullptr;
    }
    auto asset = types_.Create(type);
    if (!asset) {
        error = "unknown type \"" + type + "\"";
        return nullptr;
    }
    asset->key_ = e.key;
    // Set before Read, so the asset's own code can already use them. Without a given name,
    // "economy/coins.json" becomes "coins".
    asset->name_ = e.name.empty() ? std::filesystem::path(e.file).stem().string() : e.name;

    // Read only notes references in this state; none is loaded or counted yet, so a throw from
    // Read leaves nothing to give back.
    AssetReadState state;
    try {
        AssetReader in(doc, types_, state, e.key, e.file);
        asset->Read(in);
    } catch (const std::exception& ex) {
        error = std::string("reading failed: ") + ex.what();
        return nullptr;
    }

    // Marks the asset as in progress for the nested loads below. A reference that cannot be bound
    // is logged and left empty, and the asset itself still loads.
    resolving_.insert(e.key);
    for (auto& ref : state.refs)
        if (ref.wanted()) ResolveRef(e, ref, deps);
    resolving_.erase(e.key);

    try {
        // Inline assets finish in reverse of their listed order and the outer asset last, so its
        // OnLoaded can count on theirs having run. Those no longer alive are skipped.
        for (auto it = state.inlineAssets.rbegin(); it != state.inlineAssets.rend(); ++it)
            if (auto inner = it->lock()) inner->OnLoaded();
        asset->OnLoaded();
    } catch (const std::exception& ex) {
        error = std::string("finishing the load failed: ") + ex.what();
        // The asset will not reach the cache, so no later Unload would give these references back.
        for (auto& d : std::exchange(deps, {})) Unref(d);
        return nullptr;
    }
    return asset;
}

void AssetLoader::ResolveRef(const CatalogEntry& from, const AssetReadState::PendingRef& ref,
                             std::vector<std::string>& deps) {
    const std::string where = "Asset \"" + from.key + "\" (file " + from.file + "): field \"" + ref.field +
                              "\" refers to \"" + ref.key + "\"";
    // If A refers to B and B to A, loading A loads B, whose reference to A stops here and stays
    // empty; B then finishes and A gets it. An asset that refers to itself is caught as well.
    if (resolving_.count(ref.key)) {
        Log::Error(where + ", which refers back to it (a reference cycle); the reference is empty");
        return;
    }
    std::string error;
    auto target = Obtain(ref.key, error);
    if (!target) {
        Log::Error(where + ", which did not load (" + error + "); the reference is empty");
        return;
    }
    if (!ref.bind(target)) {
        Log::Error(where + ", which is " + Describe(*target) + " of another class; the reference is empty");
        // The target may have been loaded just for this reference, with a count of 0; if something
        // else holds it, it stays.
        DropIfUnused(ref.key);
        return;
    }
    // Counted per reference, not per key: two fields naming the same asset add two references and
    // two entries in deps, and Unload gives back both.
    Acquire(ref.key);
    deps.push_back(ref.key);
}

// References ------------------------------------------------------------------

void AssetLoader::Hold(AssetOperation& op, const std::string& key) {
    Acquire(key);
    op.held_.push_back(key);
}

void AssetLoader::Acquire(const std::string& key) {
    if (auto it = cache_.find(key); it != cache_.end()) ++it->second.refs;
}

// Undoes one Acquire. The last one unloads the asset, which may unload its dependencies in turn.
void AssetLoader::Unref(const std::string& key) {
    auto it = cache_.find(key);
    if (it == cache_.end()) return;
    if (--it->second.refs <= 0) Unload(it);
}

void AssetLoader::DropIfUnused(const std::string& key) {
    auto it = cache_.find(key);
    if (it != cache_.end() && it->second.refs <= 0) Unload(it);
}

void AssetLoader::Unload(Cache::iterator it) {
    // The dependencies are moved out and the entry erased first, because Unref below can erase
    // further entries and come back here. If A holds the only reference on B, dropping A takes B
    // from 1 to 0 and unloads it too; if an operation also holds B, it goes from 2 to 1 and stays.
    auto deps = std::move(it->second.deps);
    cache_.erase(it);
    for (auto& d : deps) Unref(d);
}

// Messages ----------------------------------------------------------------------

std::string AssetLoader::Where(const std::string& key) {
    const CatalogEntry* e = Catalog().Find(key);
    if (e && !e->file.empty()) return "asset \"" + key + "\" (file " + e->file + ")";
    return "asset \"" + key + "\"";
}

// Names the class a caller asked for, by exact type, while Describe names what was actually
// loaded. Together they form the message for a load of the wrong class.
std::string AssetLoader::ClassLabel(std::type_index type) const {
    if (type == typeid(Sprite)) return "a sprite";
    if (type == typeid(TemplateAsset)) return "a template";
    if (type == typeid(DataAsset)) return "a data asset";
    if (const std::string* name = types_.NameOf(type)) return "a \"" + *name + "\"";
    return "the requested class";
}

std::string AssetLoader::Describe(const Object& asset) {
    // The cast also matches derived classes, so a data asset is reported under its own type name.
    if (auto* data = dynamic_cast<const DataAsset*>(&asset)) return "a \"" + data->TypeName() + "\"";
    if (dynamic_cast<const Sprite*>(&asset)) return "a sprite";
    if (dynamic_cast<const TemplateAsset*>(&asset)) return "a template";
    return "another kind of asset";
}

}  // namespace Zorvik::Platform
