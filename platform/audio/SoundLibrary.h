#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace Zorvik::Platform {

// Clips by name.
class SoundLibrary {
public:
    // Adds the clip under its name, replacing one of the same name. A null or
    // unnamed clip is logged and refused.
    bool Add(SoundClipPtr clip);
    // Adds every synthesised clip (SoundSynth::All()); cheap after the first
    // call in the process.
    void AddSynthesized();

    // nullptr when no clip has that name.
    SoundClipPtr Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t Size() const { return clips_.size(); }
    std::vector<std::string> Names() const;

private:
    std::map<std::string, SoundClipPtr, std::less<>> clips_;
};

}  // namespace Zorvik::Platform
