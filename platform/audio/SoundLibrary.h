#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace Zorvik::Platform {

// Clips by name. Synthesised clips are known by name and made on first use.
class SoundLibrary {
public:
    // Adds the clip under its name, replacing one of the same name. A null or
    // unnamed clip is logged and refused.
    bool Add(SoundClipPtr clip);
    // Adds the names of every synthesised clip; each is built (once in the
    // process, SoundSynth::Shared) when first found.
    void AddSynthesized();

    // nullptr when no clip has that name.
    SoundClipPtr Find(std::string_view name) const;
    // Never builds a clip.
    bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    // The names of the synthesised clips not made yet, for building ahead.
    std::vector<std::string> Unbuilt() const;
    std::size_t Size() const { return clips_.size(); }
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SoundClipPtr, std::less<>> clips_;  // null: synthesised on first use
};

}  // namespace Zorvik::Platform
