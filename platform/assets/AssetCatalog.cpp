/*
 * Turns the catalog document into a list of checked entries plus an index from key to list
 * position. FromFile reads the JSON and passes it to FromJson, which runs ReadEntry on each
 * member; an entry that fails is logged and skipped while the others are kept. Find goes through
 * the index and WithLabel scans the list, and both return pointers into the catalog's own storage,
 * so these hold only while that catalog is neither replaced nor destroyed.
 */
#include "platform/assets/AssetCatalog.h"

#include <algorithm>
#include <optional>

#include "platform/base/Log.h"
#include "platform/assets/JsonValues.h"

namespace Zorvik::Platform {

namespace {

using Json = nlohmann::ordered_json;

std::optional<CatalogEntry::Kind> KindFromName(const std::string& name) {
    if (name == "data") return CatalogEntry::Kind::Data;
    if (name == "sprite") return CatalogEntry::Kind::Sprite;
    if (name == "template") return CatalogEntry::Kind::Template;
    if (name == "scene") return CatalogEntry::Kind::Scene;
    return std::nullopt;
}

// An optional string field; false (after logging) when present but not a string.
bool OptionalString(const Json& entry, const char* field, std::string& out, const std::string& where) {
    auto it = entry.find(field);
    if (it == entry.end()) return true;
    // Empty text is refused too, so when this returns true and out is still empty, the field was
    // absent. ReadEntry relies on that to tell a missing kind, file or scene from a bad one.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        Log::Error(where + ": \"" + field + "\" should be a non-empty string, found " + JsonValues::Describe(*it));
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Gives nullopt, after logging, when the entry cannot be used. Bad labels are the exception: they
// cost the entry its labels but not its place in the catalog.
std::optional<CatalogEntry> ReadEntry(const std::string& key, const Json& j, const std::string& source) {
    const std::string where = "Catalog " + source + ", entry \"" + key + "\"";
    if (!j.is_object()) {
        Log::Error(where + " should be an object, found " + JsonValues::Describe(j) + "; left out");
        return std::nullopt;
    }
    CatalogEntry e;
    e.key = key;
    // Keeps the whole entry, including fields not checked here, for code that reads sprite details
    // later.
    e.fields = j;
    std::string kind;
    if (!OptionalString(j, "kind", kind, where)) return std::nullopt;
    auto parsed = KindFromName(kind);
    if (!parsed) {
        Log::Error(where + ": \"kind\" should be \"data\", \"sprite\", \"template\" or \"scene\"" +
                   (kind.empty() ? std::string(", and is missing") : ", found \"" + kind + "\"") + "; left out");
        return std::nullopt;
    }
    e.kind = *parsed;
    if (auto labels = j.find("labels"); labels != j.end()) {
        // The whole list is checked before any label is copied, so ["popups", 3] gives no labels
        // rather than just the first.
        bool ok = labels->is_array();
        if (ok)
            for (auto& l : *labels) ok = ok && l.is_string();
        if (ok) {
            for (auto& l : *labels) e.labels.push_back(l.get<std::string>());
        } else {
            Log::Warning(where + ": \"labels\" should be a list of strings; the entry has no labels");
        }
    }
    if (!OptionalString(j, "name", e.name, where)) return std::nullopt;
    switch (e.kind) {
        case CatalogEntry::Kind::Data:
            if (!OptionalString(j, "file", e.file, where) || !OptionalString(j, "type", e.type, where))
                return std::nullopt;
            if (e.file.empty()) {
                Log::Error(where + ": a data entry needs a \"file\"; left out");
                return std::nullopt;
            }
            break;
        case CatalogEntry::Kind::Sprite:
            // No image is fine here, since a sprite may be described by a glyph or a shape
            // instead; file then stays empty.
            if (!OptionalString(j, "image", e.file, where)) return std::nullopt;
            break;
        case CatalogEntry::Kind::Scene:
            if (!OptionalString(j, "scene", e.scene, where)) return std::nullopt;
            // An entry "scene.lobby" without a "scene" field refers to a registered scene called
            // "scene.lobby".
            if (e.scene.empty()) e.scene = key;
            break;
        case CatalogEntry::Kind::Template: break;
    }
    return e;
}

}  // namespace

bool CatalogEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

const char* KindName(CatalogEntry::Kind kind) {
    switch (kind) {
        case CatalogEntry::Kind::Data: return "data";
        case CatalogEntry::Kind::Sprite: return "sprite";
        case CatalogEntry::Kind::Template: return "template";
        case CatalogEntry::Kind::Scene: return "scene";
    }
    return "?";
}

AssetCatalog AssetCatalog::FromJson(const Json& doc, const std::string& source) {
    AssetCatalog catalog;
    auto entries = doc.is_object() ? doc.find("entries") : doc.end();
    if (!doc.is_object() || entries == doc.end() || !entries->is_object()) {
        Log::Error("Catalog " + source + " should be an object with an \"entries\" object; the catalog is empty");
        return catalog;
    }
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        if (auto e = ReadEntry(it.key(), it.value(), source)) {
            // The size before the push is the position the entry is about to take: 0 for the
            // first, 1 for the next. Skipped entries use up no position. Positions are stored
            // rather than pointers because the vector may move its elements as it grows. This line
            // must stay ahead of the push, which moves the key away.
            catalog.index_.emplace(e->key, catalog.entries_.size());
            catalog.entries_.push_back(std::move(*e));
        }
    }
    return catalog;
}

AssetCatalog AssetCatalog::FromFile(const std::filesystem::path& file) {
    Json doc;
    std::string error;
    if (!JsonValues::ReadFile(file, doc, error)) {
        Log::Error("Catalog " + file.string() + ": " + error + "; the catalog is empty");
        return {};
    }
    return FromJson(doc, file.string());
}

const CatalogEntry* AssetCatalog::Find(std::string_view key) const {
    // The map's transparent comparison allows a lookup by string_view without building a string.
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::vector<const CatalogEntry*> AssetCatalog::WithLabel(std::string_view label) const {
    std::vector<const CatalogEntry*> out;
    for (auto& e : entries_)
        if (e.HasLabel(label)) out.push_back(&e);
    return out;
}

}  // namespace Zorvik::Platform
