#pragma once

#include "core/components/SfxClip.h"
#include "platform/object/Component.h"

namespace Emberlane {

// Plays its clip as a sound effect when told to (an animation or UI event).
class SFXClipPlayer : public Zorvik::Platform::Component {
public:
    SfxClip clip;

    // Once, at this object's world position.
    void Play();
};

}  // namespace Emberlane
