/*
 * Plays a sound effect through the engine's sound manager, with a clip object taking precedence
 * over a library name.
 */
#include "core/components/SfxClip.h"

#include "platform/Engine.h"
#include "platform/audio/SoundManager.h"

namespace Emberlane {

bool SfxClip::PlayOnce(Zorvik::Platform::Engine& engine, Zorvik::Platform::Vec3 position) const {
    auto& sound = engine.Service<Zorvik::Platform::SoundManager>();
    if (clip_) {
        sound.PlaySfx(clip_, position);
        return true;
    }
    if (name_.empty()) return false;
    sound.PlaySfx(name_, position);
    // Reports that a request was made, not that the name was found.
    return true;
}

}  // namespace Emberlane
