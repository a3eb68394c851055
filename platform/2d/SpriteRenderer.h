#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/2d/Sprite.h"
#include "platform/object/Component.h"
#include "platform/base/Math.h"
#include "platform/object/Transform.h"

namespace Zorvik::Platform {

// Draws a sprite at its object's transform. Headless: this is the data a
// backend reads each frame; nothing here touches a graphics API.
//
// What a backend draws for one renderer (world units, y up):
// - the quad WorldCorners(): the local rectangle of Size() placed so the
//   sprite's pivot sits at the object's origin, mapped by WorldMatrix()
//   (= Transform::LocalToWorld: position, z rotation, lossy scale);
// - tinted by Color() (straight alpha, multiplied with the sprite's pixels);
// - mirrored by FlipX/FlipY inside that quad (the quad itself does not move:
//   TextureCorners() already has the flip applied);
// - with MaterialFloats() for effects the backend knows (for example
//   "_activeOutline" > 0: draw an outline); unknown names are ignored.
// A renderer with no sprite draws nothing. Draw every renderer of
// RendererRegistry::DrawOrder(), first to last.
class SpriteRenderer final : public Component {
public:
    using MaterialValues = std::map<std::string, float, std::less<>>;

    SpriteRenderer();
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite);

    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }

    Platform::Color Color() const { return color_; }
    void SetColor(Platform::Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }

    // See SortingLayers for the named values.
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer);
    // Looks the name up in SortingLayers; an unknown name logs a warning and
    // leaves the layer as it was.
    bool SetSortingLayerName(std::string_view name);
    std::string_view SortingLayerName() const;
    // Within one sorting layer, lower orders draw first.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // Draw size in local units (before the transform's scale): the override
    // if set, else the sprite's world size, else zero.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void ClearSize() { hasSize_ = false; }
    bool HasSizeOverride() const { return hasSize_; }
    // Normalised point of the quad placed at the object's origin: (0,0)
    // bottom-left, (1,1) top-right. From the sprite; centre without one.
    Vec2 Pivot() const;

    // Named shader values, kept for the backend. Setting a value again replaces it.
    void SetMaterialFloat(std::string_view name, float value);
    float GetMaterialFloat(std::string_view name, float fallback = 0) const;
    bool HasMaterialFloat(std::string_view name) const;
    void ClearMaterialFloat(std::string_view name);
    const MaterialValues& MaterialFloats() const { return material_; }

    // Enabled and active in the hierarchy: the renderer is in the draw list.
    bool Visible() const { return IsActiveAndEnabled(); }

    Affine2D WorldMatrix() const { return transform().LocalToWorld(); }
    // Quad corners in world units: bottom-left, bottom-right, top-right,
    // top-left of the local rectangle (before any mirroring by the transform).
    std::array<Vec2, 4> WorldCorners() const;
    // Texture point shown at each of WorldCorners(), with (0,0) the image's
    // top-left and (1,1) its bottom-right; flips applied.
    std::array<Vec2, 4> TextureCorners() const;

    // Tie-break of the draw order: earlier-made renderers draw first.
    std::uint64_t CreationSerial() const { return serial_; }

    // The visible renderers of the current engine, back to front.
    static const std::vector<SpriteRenderer*>& AllInDrawOrder();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SortKeyChanged();

    std::shared_ptr<Sprite> sprite_;
    Platform::Color color_ = Platform::Color::White();
    MaterialValues material_;
    Vec2 size_{};
    std::uint64_t serial_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    bool hasSize_ = false;
};

}  // namespace Zorvik::Platform
