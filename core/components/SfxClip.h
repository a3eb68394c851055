#pragma once

#include <string>

#include "platform/EngineFwd.h"
#include "platform/base/Math.h"
#include "platform/audio/SoundClip.h"

namespace Emberlane {

// A sound clip field of a component: a clip of the sound library by name
// (`clip = "button_tap";`) or a clip of its own. Empty until set.
class SfxClip {
public:
    SfxClip() = default;
    SfxClip(const char* name) : name_(name ? name : "") {}
    SfxClip(std::string name) : name_(std::move(name)) {}
    SfxClip(Zorvik::Platform::SoundClipPtr clip) : clip_(std::move(clip)) {}

    bool IsSet() const { return clip_ || !name_.empty(); }
    // The clip's name, or the library name it refers to.
    const std::string& Name() const { return clip_ ? clip_->name : name_; }

    // Once on the sound manager's effect track, at full volume and normal
    // pitch, not looping and not placed in space. false when unset.
    bool PlayOnce(Zorvik::Platform::Engine& engine, Zorvik::Platform::Vec3 position) const;

private:
    std::string name_;
    Zorvik::Platform::SoundClipPtr clip_;
};

}  // namespace Emberlane
