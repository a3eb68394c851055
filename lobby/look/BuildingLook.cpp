/*
 * Loads the lobby's building data from JSON files named in the asset catalog and keeps it in one
 * engine service. The service reads the building sequence when it is constructed and each
 * template's look at its first request; the static accessors hand out references into it.
 */
#include "lobby/look/BuildingLook.h"

#include <map>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/JsonValues.h"
#include "platform/base/Log.h"

namespace Emberlane {

namespace P = Zorvik::Platform;

namespace {

// Reads the catalog entry's file into `out`; false, logged, when it cannot.
template <class T>
bool ReadEntry(P::Engine& engine, const std::string& key, T& out) {
    auto& loader = engine.Service<P::AssetLoader>();
    const P::CatalogEntry* entry = loader.Catalog().Find(key);
    if (!entry) {
        P::Log::Error("No \"" + key + "\" in the catalog");
        return false;
    }
    P::AssetReader::Json json;
    std::string error;
    const auto file = loader.ContentDirectory() / entry->file;
    if (!P::JsonValues::ReadFile(file, json, error)) {
        P::Log::Error("Lobby content " + file.string() + ": " + error);
        return false;
    }
    P::DataAssetRegistry types;
    P::AssetReadState state;
    out.Read(P::AssetReader(json, types, state, key, entry->file));
    // True means the file was parsed; Read returns nothing, so missing fields are not reported
    // here.
    return true;
}

class Store final : public P::EngineService {
public:
    explicit Store(P::Engine& engine) : engine_(engine) { ReadEntry(engine, BuildingLooks::kConfigKey, config); }
    const BuildingLook& Look(const std::string& key) {
        auto found = looks_.find(key);
        if (found != looks_.end()) return found->second;
        // The entry is stored before it is read, so a failed read is kept too: later calls get the
        // same default look without another attempt. Map references stay valid as other looks are
        // added.
        BuildingLook& look = looks_[key];
        ReadEntry(engine_, key + ".look", look);
        return look;
    }
    BuildingConfig config;

private:
    P::Engine& engine_;
    std::map<std::string, BuildingLook, std::less<>> looks_;
};

}  // namespace

void BuildingPartLook::Read(const P::AssetReader& in) {
    in.Read("name", name);
    in.Read("neededBricks", neededBricks);
    // The name is read first so that the warning can show it. A value of 0 or -3 becomes 1.
    if (neededBricks < 1) {
        P::Log::Warning("A building part \"" + name + "\" needs at least 1 brick");
        neededBricks = 1;
    }
    in.Read("sprite", sprite);
    in.Read("tint", tint);
    in.Read("position", position);
    in.Read("size", size);
    in.Read("description", description);
    in.Read("completeSprite", completeSprite);
    // An absent or non-array list leaves the text as it was, empty for a new part.
    if (const auto* list = in.Find("rewards"); list && list->is_array()) rewards = list->dump();
}

void BuildingLook::Read(const P::AssetReader& in) {
    in.Read("name", name);
    in.Read("title", title);
    in.Read("plot", plot);
    in.Read("parts", parts);
}

const BuildingConfig& BuildingLooks::Config(P::Engine& engine) { return engine.Service<Store>().config; }

const BuildingLook& BuildingLooks::Of(P::Engine& engine, const std::string& templateKey) {
    return engine.Service<Store>().Look(templateKey);
}

}  // namespace Emberlane
