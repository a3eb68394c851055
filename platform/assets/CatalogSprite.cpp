/*
 * Validates the JSON fields of a catalog entry and builds a sprite from them. MakeCatalogSprite
 * first settles which single source the entry uses and reads the fields of that source, then reads
 * the colour, size, scale and pivot common to them. The sprite is created only after every check
 * has passed, so a failure returns null with `error` set and leaves nothing half built. The
 * helpers treat an absent optional field as success and keep the caller's default.
 */
#include "platform/assets/CatalogSprite.h"

#include <cmath>

#include "platform/assets/ContentPath.h"
#include "platform/assets/JsonValues.h"

namespace Zorvik::Platform {

namespace {

using Json = nlohmann::ordered_json;

// Matching is exact and case-sensitive. An unknown name leaves `out` alone, and the caller words
// the error.
bool ShapeFromName(const std::string& name, SpriteSource::Shape& out) {
    if (name == "rect") out = SpriteSource::Shape::Rect;
    else if (name == "roundedRect") out = SpriteSource::Shape::RoundedRect;
    else if (name == "circle") out = SpriteSource::Shape::Circle;
    else if (name == "ring") out = SpriteSource::Shape::Ring;
    else if (name == "triangle") out = SpriteSource::Shape::Triangle;
    else return false;
    return true;
}

// A non-negative number field; absent keeps `out`.
bool ReadLength(const Json& j, const char* field, float& out, bool positive, std::string& error) {
    auto it = j.find(field);
    if (it == j.end()) return true;
    // The -1 only stands in for a value that is not a number; the test below refuses such a value
    // by its type.
    const double v = it->is_number() ? it->get<double>() : -1;
    if (!it->is_number() || !std::isfinite(v) || v < 0 || (positive && v == 0) || v > 1e6) {
        error = std::string("\"") + field + "\" should be a " + (positive ? "positive" : "non-negative") +
                " number, found " + (it->is_number() ? it->dump() : JsonValues::Describe(*it));
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// Unlike the other helpers, this one fails when its field is absent. A single number makes a
// square: 64 gives 64 by 64.
bool ReadSize(const Json& j, Vec2& out, std::string& error) {
    auto it = j.find("size");
    Vec2 size;
    bool ok = it != j.end();
    if (ok && it->is_number()) {
        const float side = it->get<float>();
        size = Vec2(side, side);
    } else if (ok) {
        ok = JsonValues::ToVec2(*it, size);
    }
    // Written as a negated "in range" test so that NaN, for which every comparison is false, is
    // refused as well.
    if (!ok || !(size.x > 0 && size.y > 0 && size.x <= 1e6f && size.y <= 1e6f)) {
        error = "\"size\" should be a positive number of pixels or [width, height]";
        return false;
    }
    out = size;
    return true;
}

// An absent field keeps `out`, but one that is present must not be empty.
bool ReadString(const Json& j, const char* field, std::string& out, std::string& error) {
    auto it = j.find(field);
    if (it == j.end()) return true;
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        error = std::string("\"") + field + "\" should be a non-empty string, found " + JsonValues::Describe(*it);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::shared_ptr<Sprite> MakeCatalogSprite(const CatalogEntry& entry, const std::filesystem::path& contentDir,
                                          std::string& error) {
    const Json& j = entry.fields;
    // Counting the keys catches both mistakes: "image" with "glyph" gives 2, and none of them
    // gives 0.
    const int sources = int(j.contains("image")) + int(j.contains("glyph")) + int(j.contains("shape"));
    if (sources != 1) {
        error = "a sprite needs exactly one of \"image\", \"glyph\" or \"shape\"";
        return nullptr;
    }
    SpriteSource source;
    if (j.contains("image")) {
        source.kind = SpriteSource::Kind::Image;
        if (!ReadString(j, "image", source.path, error)) return nullptr;
        std::filesystem::path file;
        if (!ResolveContentPath(contentDir, source.path, file, error)) return nullptr;
        // With an error_code, a filesystem failure yields false rather than an exception, and so
        // counts as a missing file.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            error = "the image file does not exist";
            return nullptr;
        }
    } else if (j.contains("glyph")) {
        source.kind = SpriteSource::Kind::Glyph;
        // Set before ReadString, which leaves it in place when the entry has no "font".
        source.font = "emoji";
        if (!ReadString(j, "glyph", source.glyph, error) || !ReadString(j, "font", source.font, error)) return nullptr;
        if (source.font != "emoji" && source.font != "text") {
            error = "\"font\" should be \"emoji\" or \"text\", found \"" + source.font + "\"";
            return nullptr;
        }
    } else {
        source.kind = SpriteSource::Kind::Shape;
        std::string shape;
        if (!ReadString(j, "shape", shape, error)) return nullptr;
        if (!ShapeFromName(shape, source.shape)) {
            error = "\"shape\" should be rect, roundedRect, circle, ring or triangle, found \"" + shape + "\"";
            return nullptr;
        }
        // Both are checked whatever the shape, so a malformed "thickness" rejects even a circle.
        if (!ReadLength(j, "cornerRadius", source.cornerRadius, false, error) ||
            !ReadLength(j, "thickness", source.thickness, false, error))
            return nullptr;
    }
    // Without "color" the sprite keeps the colour SpriteSource starts with; a malformed one
    // rejects the whole entry.
    if (auto color = j.find("color"); color != j.end() && !JsonValues::ToColor(*color, source.color)) {
        error = "\"color\" should be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1";
        return nullptr;
    }
    Vec2 size;
    float pixelsPerUnit = 100.f;
    if (!ReadSize(j, size, error) || !ReadLength(j, "pixelsPerUnit", pixelsPerUnit, true, error)) return nullptr;
    Vec2 pivot(0.5f, 0.5f);
    if (auto p = j.find("pivot"); p != j.end() && !JsonValues::ToVec2(*p, pivot)) {
        error = "\"pivot\" should be [x, y]";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(entry.name.empty() ? entry.key : entry.name, source, size, pixelsPerUnit);
    sprite->SetPivot(pivot);
    sprite->SetCatalogKey(entry.key);
    return sprite;
}

}  // namespace Zorvik::Platform
