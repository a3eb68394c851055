#pragma once

#include "platform/audio/SoundClip.h"

namespace Zorvik::Platform {

// Where SoundManager sends what is to be heard. Volumes are final (track
// volume already applied, 0..1); pitch is a playback-rate factor in 0.5..2.
// A backend may keep the clips it is given alive for as long as it likes.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A one-shot effect, mixed over whatever plays.
    virtual void PlayEffect(const SoundClipPtr& clip, float volume, float pitch) = 0;
    // Replaces the music track.
    virtual void PlayMusic(const SoundClipPtr& clip, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Holds every sound while the application is in the background.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Zorvik::Platform
