#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace Zorvik::Platform {

// Sound through an SDL audio device, mixed by us: opens the audio subsystem
// and device itself (whoever else set up SDL) and closes both when
// destroyed; destroy it before SDL_Quit. Returns nullptr after one warning
// when no audio device opens, or while another of these backends is open.
// Two reserved voices cross-fade the music; effects share 16 others, the
// oldest giving way. Pitch resamples the clip.
std::unique_ptr<AudioBackend> CreateSdlAudioBackend();

}  // namespace Zorvik::Platform
