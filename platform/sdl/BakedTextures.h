#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/2d/Sprite.h"
#include "platform/sdl/CopyQueue.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteTextures.h"

namespace Zorvik::Platform {

// Sprite pictures with everything of a draw baked in: the exact drawn size,
// the tint, the turn and the flips. A software renderer copies such a texture
// pixel for pixel, the cheapest draw it has, where a tinted, scaled or turned
// copy costs several times as much per pixel.
//
// Textures are made for what a drawer (a sprite renderer, an image) shows
// the first time it shows it and again once a change has held for a frame:
// while its size, tint or turn changes every frame (a tween), For() answers
// nullptr and the caller draws the sprite the general way.
class BakedTextures {
public:
    struct Look {
        int width = 0, height = 0;  // the picture, pixels
        std::uint32_t argb = 0xFFFFFFFFu;  // tint, straight alpha
        float degrees = 0;  // clockwise on screen, about the picture's centre
        bool flipX = false, flipY = false;
        bool silhouette = false;  // the picture's shape in plain white (before the tint)
        bool operator==(const Look&) const = default;
    };
    struct Baked {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // the whole texture; its centre is the picture's
        int pad = 0;                // transparent border of an unturned picture
        SDL_Rect opaque{};          // a rectangle of fully opaque pixels in it
        SDL_Rect visible{};         // the smallest rectangle holding every pixel that is not fully transparent
    };
    static constexpr long kKeepFrames = 120;
    static constexpr long kMaxPixels = 1 << 22;  // larger pictures are drawn the general way

    BakedTextures(SDL_Renderer* renderer, SpriteTextures& sprites) : renderer_(renderer), sprites_(sprites), queue_(renderer) {}
    BakedTextures(const BakedTextures&) = delete;
    BakedTextures& operator=(const BakedTextures&) = delete;

    // `drawer` identifies who draws (for telling a still look from a changing one).
    const Baked* For(const void* drawer, const Sprite& sprite, const Look& look);
    void EndFrame();

    // Copies the texture pixel for pixel with its centre at `centre`
    // (viewport pixels); only `part` of it (texture pixels) when given. The
    // copies wait in a queue, so what later ones hide is never drawn: Flush()
    // before anything else is drawn, and at the end of the frame.
    void Draw(const Baked& baked, Vec2 centre, const SDL_Rect* part = nullptr);
    void Flush() { queue_.Flush(); }

private:
    struct Key {
        const Sprite* sprite;
        Look look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SpriteSource source;  // a new sprite at a freed one's address differs here
        Vec2 pixelSize;
        TexturePtr owner;
        Baked baked;
        long lastUsed = 0;
    };
    struct DrawerKey {
        const void* drawer;
        bool silhouette;
        bool operator==(const DrawerKey&) const = default;
    };
    struct DrawerHash {
        std::size_t operator()(const DrawerKey& k) const;
    };
    struct Seen {
        Key key;
        long frame = 0;
    };

    const Baked* Make(const Key& key, const Sprite& sprite);

    SDL_Renderer* renderer_;
    SpriteTextures& sprites_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<DrawerKey, Seen, DrawerHash> seen_;  // what each drawer asked for last
    CopyQueue queue_;
    long frame_ = 0;
};

}  // namespace Zorvik::Platform
