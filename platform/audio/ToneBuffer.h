#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace Zorvik::Platform {

// One enveloped oscillator note. The envelope rises over `attack` (raised
// cosine), falls by `decay` per second, and fades to zero over the last
// `release` seconds of `length`, so a tone starts and ends silent.
struct Tone {
    double start = 0;
    double length = 0.1;
    float frequency = 440;
    // Frequency reached at the end, glided exponentially; 0 keeps `frequency`.
    float endFrequency = 0;
    // Waveform mix; triangle and square are soft (first three partials).
    float sine = 1, triangle = 0, square = 0;
    float gain = 1;
    double attack = 0.005;
    double release = 0.03;
    float decay = 0;
};

// White noise through a two-pole low-pass whose cutoff glides from `cutoff`
// to `endCutoff`, with the same rise and fade as a tone.
struct NoiseBurst {
    double start = 0;
    double length = 0.3;
    float cutoff = 500;
    float endCutoff = 500;
    float gain = 1;
    double attack = 0.05;
    double release = 0.1;
    std::uint32_t seed = 1;
};

// A mono float mix of tones and noise, turned into a clip. A one-shot buffer
// grows to hold everything added; a loop has a fixed length and sound past
// its end continues at its start, so the loop joins without a seam.
class ToneBuffer {
public:
    static ToneBuffer OneShot(int sampleRate = SoundClip::kSampleRate);
    static ToneBuffer Loop(double seconds, int sampleRate = SoundClip::kSampleRate);

    void Add(const Tone& tone);
    void Add(const NoiseBurst& noise);

    std::size_t Length() const { return mix_.size(); }
    int SampleRate() const { return sampleRate_; }

    // The mix scaled so its loudest sample sits at `peakDb` dBFS.
    std::shared_ptr<SoundClip> ToClip(std::string name, float peakDb = -6.f) const;

private:
    ToneBuffer(int sampleRate, std::size_t fixedLength, bool loop);

    // Sample range of a sound starting at `start` lasting `length` seconds;
    // grows a one-shot buffer to fit it.
    std::size_t Reserve(double start, double length, std::size_t& count);
    // Adds voice_ into the mix from sample `first`.
    void MixVoice(std::size_t first);

    std::vector<float> mix_;
    std::vector<float> voice_;  // the sound being added, before it joins the mix
    int sampleRate_;
    bool loop_;
};

}  // namespace Zorvik::Platform
