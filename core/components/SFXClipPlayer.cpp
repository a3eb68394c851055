/*
 * Plays the clip through PlayOnce at the object's position and logs a warning when that returns
 * false.
 */
#include "core/components/SFXClipPlayer.h"

#include "platform/base/Log.h"
#include "platform/object/Transform.h"

namespace Emberlane {

void SFXClipPlayer::Play() {
    if (!clip.PlayOnce(engine(), transform().Position()))
        Zorvik::Platform::Log::Warning("SFXClipPlayer on '" + Name() + "' has no clip to play");
}

}  // namespace Emberlane
