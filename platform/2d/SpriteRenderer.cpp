/*
 * Holds what a backend needs to draw one sprite and keeps the renderer's place in the draw list.
 * Enabling and disabling join and leave the engine's RendererRegistry, while sort key changes only
 * mark that list for re-sorting. Corner positions and texture points are computed on request from
 * the current sprite, size, flips and transform.
 */
#include "platform/2d/SpriteRenderer.h"

#include "platform/2d/CreationOrderedList.h"
#include "platform/2d/RendererRegistry.h"
#include "platform/2d/SortingLayers.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik::Platform {

SpriteRenderer::SpriteRenderer() : serial_(NextCreationSerial()) {}

SpriteRenderer::SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)), serial_(NextCreationSerial()) {}

void SpriteRenderer::SetSortingLayer(int layer) {
    // Returning early on an equal value avoids a needless re-sort.
    if (layer == sortingLayer_) return;
    sortingLayer_ = layer;
    SortKeyChanged();
}

bool SpriteRenderer::SetSortingLayerName(std::string_view name) {
    auto layer = SortingLayers::Find(name);
    if (!layer) {
        // The message names the renderer by its Name(), so a mistyped layer can be traced.
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\" on \"" + Name() + "\"");
        return false;
    }
    SetSortingLayer(*layer);
    return true;
}

std::string_view SpriteRenderer::SortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }

void SpriteRenderer::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    SortKeyChanged();
}

void SpriteRenderer::SortKeyChanged() {
    // A disabled renderer is not in the list, and Add marks the list unsorted when it joins, so
    // the new key is picked up then.
    if (!IsActiveAndEnabled()) return;
    if (auto* reg = engine().FindService<RendererRegistry>()) reg->MarkUnsorted();
}

Vec2 SpriteRenderer::Size() const {
    // The override wins even when it is zero, which is why a separate flag records it.
    if (hasSize_) return size_;
    return sprite_ ? sprite_->WorldSize() : Vec2{};
}

void SpriteRenderer::SetSize(Vec2 size) {
    size_ = size;
    hasSize_ = true;
}

Vec2 SpriteRenderer::Pivot() const { return sprite_ ? sprite_->Pivot() : Vec2{0.5f, 0.5f}; }

void SpriteRenderer::SetMaterialFloat(std::string_view name, float value) {
    // The map's transparent comparator allows lookup by string_view; a std::string is built only
    // when a new name is inserted.
    auto it = material_.find(name);
    if (it != material_.end())
        it->second = value;
    else
        material_.emplace(std::string(name), value);
}

float SpriteRenderer::GetMaterialFloat(std::string_view name, float fallback) const {
    auto it = material_.find(name);
    return it == material_.end() ? fallback : it->second;
}

bool SpriteRenderer::HasMaterialFloat(std::string_view name) const { return material_.find(name) != material_.end(); }

void SpriteRenderer::ClearMaterialFloat(std::string_view name) {
    auto it = material_.find(name);
    if (it != material_.end()) material_.erase(it);
}

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
    Vec2 size = Size(), pivot = Pivot();
    // Puts the pivot at the local origin: size (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1, 1).
    Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    Vec2 hi{lo.x + size.x, lo.y + size.y};
    Affine2D m = WorldMatrix();
    return {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
}

std::array<Vec2, 4> SpriteRenderer::TextureCorners() const {
    float u0 = flipX_ ? 1.f : 0.f, u1 = 1.f - u0;
    // Texture v runs downwards, so the unflipped bottom edge has v = 1. The points follow the
    // corner order of WorldCorners(), and a flip swaps the two values on its axis.
    float vBottom = flipY_ ? 0.f : 1.f, vTop = 1.f - vBottom;
    return {Vec2{u0, vBottom}, Vec2{u1, vBottom}, Vec2{u1, vTop}, Vec2{u0, vTop}};
}

const std::vector<SpriteRenderer*>& SpriteRenderer::AllInDrawOrder() {
    return Engine::Current().Service<RendererRegistry>().DrawOrder();
}

void SpriteRenderer::OnEnable() { engine().Service<RendererRegistry>().Add(*this); }

void SpriteRenderer::OnDisable() {
    if (auto* reg = engine().FindService<RendererRegistry>()) reg->Remove(*this);
}

}  // namespace Zorvik::Platform
