#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/object/Object.h"

namespace Zorvik::Platform {

// Where a sprite's pixels come from. The renderer turns the source into a
// texture when it first draws the sprite; headless runs never decode it.
struct SpriteSource {
    enum class Kind { Image, Glyph, Shape };
    enum class Shape { Rect, RoundedRect, Circle, Ring, Triangle };

    Kind kind = Kind::Shape;
    std::string path;   // Image: a file, relative to the content folder
    std::string glyph;  // Glyph: UTF-8 text of one glyph (an emoji, for example)
    std::string font;   // Glyph: "emoji" (colour emoji font) or "text"
    Shape shape = Shape::Rect;
    float cornerRadius = 0;  // RoundedRect: in pixels of the sprite
    float thickness = 0;     // Ring: in pixels
    Color color = Color::White();

    bool operator==(const SpriteSource&) const = default;
};

// A picture to draw: its source, its size in pixels and how many pixels make
// one world unit. Shared between renderers; treat as immutable once made.
class Sprite : public Object {
public:
    Sprite(std::string name, SpriteSource source, Vec2 pixelSize, float pixelsPerUnit = 100.f)
        : name_(std::move(name)), source_(std::move(source)), pixelSize_(pixelSize), pixelsPerUnit_(pixelsPerUnit) {}

    const std::string& Name() const { return name_; }
    // The asset catalog key it was loaded under; empty for sprites made in code.
    const std::string& CatalogKey() const { return catalogKey_; }
    void SetCatalogKey(std::string key) { catalogKey_ = std::move(key); }
    const SpriteSource& Source() const { return source_; }
    Vec2 PixelSize() const { return pixelSize_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 WorldSize() const { return pixelSize_ / pixelsPerUnit_; }
    // Normalised point placed at the drawing object's origin: (0,0) is the
    // bottom-left corner, (1,1) the top-right; the centre by default.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }

    static std::shared_ptr<Sprite> Shape(std::string name, SpriteSource::Shape shape, Vec2 pixelSize,
                                         Color color = Color::White(), float cornerRadius = 0) {
        SpriteSource s;
        s.kind = SpriteSource::Kind::Shape;
        s.shape = shape;
        s.color = color;
        s.cornerRadius = cornerRadius;
        return std::make_shared<Sprite>(std::move(name), s, pixelSize);
    }
    static std::shared_ptr<Sprite> Glyph(std::string name, std::string glyph, Vec2 pixelSize, std::string font = "emoji") {
        SpriteSource s;
        s.kind = SpriteSource::Kind::Glyph;
        s.glyph = std::move(glyph);
        s.font = std::move(font);
        return std::make_shared<Sprite>(std::move(name), s, pixelSize);
    }
    static std::shared_ptr<Sprite> Image(std::string name, std::string path, Vec2 pixelSize) {
        SpriteSource s;
        s.kind = SpriteSource::Kind::Image;
        s.path = std::move(path);
        return std::make_shared<Sprite>(std::move(name), s, pixelSize);
    }

private:
    std::string name_;
    std::string catalogKey_;
    SpriteSource source_;
    Vec2 pixelSize_;
    float pixelsPerUnit_;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace Zorvik::Platform
