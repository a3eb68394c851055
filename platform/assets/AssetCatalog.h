#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik::Platform {

// One key of the catalog.
struct CatalogEntry {
    enum class Kind { Data, Sprite, Template, Scene };

    std::string key;
    Kind kind = Kind::Data;
    std::vector<std::string> labels;
    std::string file;   // Data: the JSON file; Sprite: the image file (none for glyphs and shapes)
    std::string type;   // Data: the class when the file gives no "$type"
    std::string name;   // the asset's name when given
    std::string scene;  // Scene: the registered scene name
    nlohmann::ordered_json fields;  // the entry as written (sprite details)

    bool HasLabel(std::string_view label) const;
};

const char* KindName(CatalogEntry::Kind kind);

// The content catalog: catalog.json in the content folder, keys to entries
// in file order.
//
//   {"entries": {
//     "currency.coins": {"kind": "data", "file": "economy/coins.json", "labels": ["economy"]},
//     "icon.coin":   {"kind": "sprite", "glyph": "🪙", "font": "emoji", "size": 64},
//     "icon.star":   {"kind": "sprite", "image": "sprites/star.png", "size": [64, 64]},
//     "tile.back":   {"kind": "sprite", "shape": "roundedRect", "color": "#FFAA00",
//                     "size": [100, 100], "cornerRadius": 12},
//     "popup.shop":  {"kind": "template", "labels": ["popups"]},
//     "scene.lobby": {"kind": "scene", "scene": "Lobby"}
//   }}
//
// Every entry takes "labels" (a list of strings). Data entries take "file"
// (relative to the content folder), "type" (when the file has no "$type")
// and "name" (else the file's stem). Sprite fields are read when the sprite
// loads (see CatalogSprite.h). A template's key is its key in the engine's
// template registry; a scene entry's "scene" defaults to its key. Entries
// that cannot be read are logged and left out.
class AssetCatalog {
public:
    static constexpr std::string_view kFileName = "catalog.json";

    AssetCatalog() = default;
    // `source` names the document in messages.
    static AssetCatalog FromJson(const nlohmann::ordered_json& doc, const std::string& source);
    // An unreadable file is logged and gives an empty catalog.
    static AssetCatalog FromFile(const std::filesystem::path& file);

    const CatalogEntry* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // In catalog order.
    std::vector<const CatalogEntry*> WithLabel(std::string_view label) const;
    const std::vector<CatalogEntry>& Entries() const { return entries_; }

private:
    std::vector<CatalogEntry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace Zorvik::Platform
