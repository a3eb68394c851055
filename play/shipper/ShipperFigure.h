/*
 * Stands in for an animated figure by swapping the sprite of one image and remembering the last
 * name asked for.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/2d/Sprite.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/ui/Image.h"

namespace Emberlane {

// The shipper's figure: each animation name shows its own picture.
class ShipperFigure final : public Zorvik::Platform::Component {
public:
    Zorvik::Platform::Handle<Zorvik::Platform::Image> image;
    // Names must match exactly, including case.
    std::map<std::string, std::shared_ptr<Zorvik::Platform::Sprite>, std::less<>> poses;

    // The name is recorded even when no picture changes: with only "Idle" and "Angry" filled,
    // Play("star") keeps the earlier picture, yet Playing() returns "star".
    void Play(const std::string& animation) {
        playing_ = animation;
        if (auto* img = image.Get())
            if (auto it = poses.find(animation); it != poses.end()) img->SetSprite(it->second);
    }
    const std::string& Playing() const { return playing_; }

private:
    std::string playing_;
};

}  // namespace Emberlane
