#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zorvik::Platform {

// A named mono 16-bit PCM sound.
struct SoundClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    int sampleRate = kSampleRate;
    std::vector<std::int16_t> samples;

    // Seconds; 0 for an empty clip or a clip without a valid rate.
    double Duration() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

// Clips are shared read-only between the library, the manager and a backend.
using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace Zorvik::Platform
