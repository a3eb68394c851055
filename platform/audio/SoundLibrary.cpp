/*
 * Maps names to clips, where a null entry stands for a synthesised clip that SoundSynth makes on
 * demand. Find resolves such an entry, while Contains, Unbuilt and Names look only at the map and
 * build nothing.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/base/Log.h"
#include "platform/audio/SoundSynth.h"

namespace Zorvik::Platform {

bool SoundLibrary::Add(SoundClipPtr clip) {
    if (!clip || clip->name.empty()) {
        Log::Warning("SoundLibrary: a clip without a name was not added");
        return false;
    }
    // Copied first, because the clip that owns the name is moved from on the next line.
    std::string name = clip->name;
    clips_.insert_or_assign(std::move(name), std::move(clip));
    return true;
}

void SoundLibrary::AddSynthesized() {
    for (std::string_view name : SoundSynth::Names()) clips_.insert_or_assign(std::string(name), nullptr);
}

SoundClipPtr SoundLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    // The entry stays null after this; SoundSynth::Shared holds the clip and returns the same one
    // next time.
    return it->second ? it->second : SoundSynth::Shared(name);
}

std::vector<std::string> SoundLibrary::Unbuilt() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        if (!clip) names.push_back(name);
    return names;
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

}  // namespace Zorvik::Platform
