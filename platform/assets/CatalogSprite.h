#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/2d/Sprite.h"
#include "platform/assets/AssetCatalog.h"

namespace Zorvik::Platform {

// Makes the sprite a catalog entry describes: exactly one of
//   "image": a file relative to the content folder (it must exist),
//   "glyph": UTF-8 text, with "font": "emoji" (default) or "text",
//   "shape": "rect", "roundedRect", "circle", "ring" or "triangle", with
//            "cornerRadius" (roundedRect) and "thickness" (ring) in pixels;
// and "size" (pixels: a number for a square, or [w, h]), optional "color"
// ("#RRGGBB[AA]" or [r, g, b, a]), "pixelsPerUnit" (100) and "pivot" ([x, y]).
// The sprite is named by the entry's "name", else its key, and carries the
// key as its CatalogKey. Null, with
// `error` saying why, when the entry is not a valid sprite.
std::shared_ptr<Sprite> MakeCatalogSprite(const CatalogEntry& entry, const std::filesystem::path& contentDir,
                                          std::string& error);

}  // namespace Zorvik::Platform
