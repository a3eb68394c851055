#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace Zorvik::Platform {

// The game's built-in sounds, synthesised from tones: the effects "tap",
// "pick", "drop", "dish", "combo", "coin", "star", "win", "lose", "button",
// "whoosh", "tick", "freeze", "error", and the seamless music loop
// "music_main". Every clip peaks at about -6 dBFS; effects start and end
// silent. The output depends only on the code, never on time or chance.
class SoundSynth {
public:
    static constexpr std::string_view kMusicMain = "music_main";

    // Every name above, effects first.
    static const std::vector<std::string_view>& Names();
    // A fresh clip; nullptr for a name not in Names().
    static std::shared_ptr<SoundClip> Build(std::string_view name);
    // The clip shared by all callers, built on its first call (from any
    // thread; a second caller waits for the first); nullptr for a name not
    // in Names().
    static SoundClipPtr Shared(std::string_view name);
    // How many shared clips the process has built so far.
    static std::size_t SharedBuilt();
    // Every clip, shared as above; builds the ones not asked for yet.
    static const std::vector<SoundClipPtr>& All();
};

}  // namespace Zorvik::Platform
