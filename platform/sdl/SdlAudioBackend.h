#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace Zorvik::Platform {

// Sound through SDL2_mixer: opens the audio subsystem and device itself
// (whoever else set up SDL) and closes both when destroyed; destroy it before
// SDL_Quit. Returns nullptr after one warning when no audio device opens, or
// while another of these backends is open. Two reserved channels cross-fade
// the music; effects share the other channels, the oldest giving way.
std::unique_ptr<AudioBackend> CreateSdlAudioBackend();

}  // namespace Zorvik::Platform
