/*
 * Renders tones and noise bursts into one float mix, then scales that mix to 16-bit samples. Both
 * Add overloads take the same path: Reserve turns seconds into a sample range, the raw sound is
 * written into voice_, an Envelope shapes it, and MixVoice sums it into mix_. voice_ is scratch
 * storage that the next Add overwrites. ToClip leaves the mix unchanged, so more sound can be
 * added after a clip is taken.
 */
#include "platform/audio/ToneBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zorvik::Platform {
namespace {

constexpr int kTableBits = 12;
constexpr std::size_t kTableSize = std::size_t{1} << kTableBits;
// The top 12 bits of a phase pick the table entry; the other 20 give the position between that
// entry and the next.
constexpr int kFracBits = 32 - kTableBits;
constexpr float kFracScale = 1.f / static_cast<float>(1u << kFracBits);
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPhaseUnit = 4294967296.0;  // one cycle of a 32-bit phase

// One sine cycle plus a guard entry for interpolation.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        // Runs one past the cycle because Sine reads table[i + 1], and i can be 4095.
        for (std::size_t i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kTableSize));
        return t;
    }();
    return table;
}

float Sine(const std::array<float, kTableSize + 1>& table, std::uint32_t phase) {
    const std::uint32_t i = phase >> kFracBits;
    const float frac = static_cast<float>(phase & ((1u << kFracBits) - 1)) * kFracScale;
    return table[i] + (table[i + 1] - table[i]) * frac;
}

// Raised-cosine ramp 0..1 for x in 0..1, as sin^2 from the same table.
float Ramp(const std::array<float, kTableSize + 1>& table, double x) {
    if (x >= 1) return 1.f;
    if (x <= 0) return 0.f;
    // x covers a quarter cycle. For x = 0.5 the phase is an eighth of a cycle, the sine 0.7071 and
    // its square 0.5.
    const float s = Sine(table, static_cast<std::uint32_t>(x * 0.25 * kPhaseUnit));
    return s * s;
}

// Rise over the first `attack` samples, fade over the last `release` of `count`.
class Envelope {
public:
    Envelope(std::size_t count, double attackSamples, double releaseSamples) : last_(count > 0 ? count - 1 : 0) {
        // Rise and fade share the length when they would overlap.
        const double span = static_cast<double>(last_ > 0 ? last_ : 1);
        // With count 100 the span is 99. An attack of 60 and a release of 138 samples add up to
        // 198, so both are halved, to 30 and 69, and the fade starts at sample 30, where the rise
        // ends.
        const double both = attackSamples + releaseSamples;
        const double scale = both > span ? span / both : 1.0;
        // At least one sample each keeps the inverses finite, and even with an attack of 0 the
        // first sample is still silenced.
        const double attack = std::max(1.0, attackSamples * scale);
        const double release = std::max(1.0, releaseSamples * scale);
        riseEnd_ = static_cast<std::size_t>(std::ceil(attack));
        fallStart_ = last_ - std::min(last_, static_cast<std::size_t>(std::floor(release)));
        invAttack_ = 1.0 / attack;
        invRelease_ = 1.0 / release;
    }
    // Shapes a voice of `count` samples; the body between stays as it is.
    void Apply(const std::array<float, kTableSize + 1>& table, std::vector<float>& voice) const {
        // The voice must have the `count` given to the constructor, or last_ - i below would wrap.
        // Sample 0 and sample last_ both get a factor of 0.
        for (std::size_t i = 0; i < riseEnd_ && i < voice.size(); ++i)
            voice[i] *= Ramp(table, static_cast<double>(i) * invAttack_);
        for (std::size_t i = fallStart_; i < voice.size(); ++i)
            voice[i] *= Ramp(table, static_cast<double>(last_ - i) * invRelease_);
    }

private:
    std::size_t last_;
    std::size_t riseEnd_ = 0;
    std::size_t fallStart_ = 0;
    double invAttack_ = 1;
    double invRelease_ = 1;
};

// Xorshift generator: a state of 0 would stay 0 for good, so the caller must start it with
// something else.
std::uint32_t NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

ToneBuffer::ToneBuffer(int sampleRate, std::size_t fixedLength, bool loop)
    : mix_(fixedLength, 0.f), sampleRate_(sampleRate > 0 ? sampleRate : SoundClip::kSampleRate), loop_(loop) {}

ToneBuffer ToneBuffer::OneShot(int sampleRate) { return ToneBuffer(sampleRate, 0, false); }

ToneBuffer ToneBuffer::Loop(double seconds, int sampleRate) {
    // The rate is settled before the constructor runs because the length in samples depends on it.
    const int rate = sampleRate > 0 ? sampleRate : SoundClip::kSampleRate;
    const auto length = static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * rate));
    // One sample is the minimum, as MixVoice takes a remainder by the mix size.
    return ToneBuffer(rate, std::max<std::size_t>(length, 1), true);
}

// Negative times count as 0. For a loop, the returned start may lie past the end; MixVoice wraps
// it.
std::size_t ToneBuffer::Reserve(double start, double length, std::size_t& count) {
    const auto first = static_cast<std::size_t>(std::lround(std::max(start, 0.0) * sampleRate_));
    count = static_cast<std::size_t>(std::lround(std::max(length, 0.0) * sampleRate_));
    if (!loop_ && first + count > mix_.size()) mix_.resize(first + count, 0.f);
    return first;
}

void ToneBuffer::Add(const Tone& tone) {
    std::size_t count = 0;
    const std::size_t first = Reserve(tone.start, tone.length, count);
    // The glide exponent divides by count - 1, so two samples are the minimum. The negated test
    // also turns away a NaN frequency.
    if (count < 2 || !(tone.frequency > 0)) return;
    const auto& table = SineTable();
    const Envelope envelope(count, tone.attack * sampleRate_, tone.release * sampleRate_);

    double step = tone.frequency / sampleRate_ * kPhaseUnit;
    // Spreads the frequency ratio over count - 1 equal factors. Going from 440 to 880 in 101
    // samples multiplies the step by 2^(1/100) each time, so the last sample runs at 880.
    const double glide = tone.endFrequency > 0
                             ? std::pow(static_cast<double>(tone.endFrequency) / tone.frequency, 1.0 / (count - 1))
                             : 1.0;
    const float decayStep = static_cast<float>(std::exp(-static_cast<double>(tone.decay) / sampleRate_));
    // Fourier partials of the soft triangle and square, folded into one mix.
    constexpr float kTri = 0.8105695f;  // 8 / pi^2
    constexpr float kSqr = 1.2732395f;  // 4 / pi
    // Triangle partials shrink with the square of their number and alternate in sign, hence the
    // minus in p3; square partials shrink with the number itself.
    const float p1 = tone.sine + tone.triangle * kTri + tone.square * kSqr;
    const float p3 = -tone.triangle * kTri / 9.f + tone.square * kSqr / 3.f;
    const float p5 = tone.triangle * kTri / 25.f + tone.square * kSqr / 5.f;

    voice_.resize(count);
    std::uint32_t phase = 0;  // wraps round exactly once per cycle
    float decay = tone.gain;
    for (std::size_t i = 0; i < count; ++i) {
        // sin 3x and sin 5x from sin x (Chebyshev), one lookup for all three.
        const float s1 = Sine(table, phase);
        const float sq = s1 * s1;
        voice_[i] = decay * s1 * (p1 + p3 * (3.f - 4.f * sq) + p5 * (5.f + sq * (16.f * sq - 20.f)));
        // The fraction is dropped from the phase increment only; step stays a double, so the glide
        // does not accumulate that loss.
        phase += static_cast<std::uint32_t>(step);
        step *= glide;
        decay *= decayStep;
    }
    envelope.Apply(table, voice_);
    MixVoice(first);
}

void ToneBuffer::Add(const NoiseBurst& noise) {
    std::size_t count = 0;
    const std::size_t first = Reserve(noise.start, noise.length, count);
    if (count < 2) return;
    const auto& table = SineTable();
    const Envelope envelope(count, noise.attack * sampleRate_, noise.release * sampleRate_);

    // The limit is 0.45 of the rate, a little under half of it. The lower bound of 20 keeps the
    // ratio to / from defined.
    const float nyquist = 0.45f * static_cast<float>(sampleRate_);
    const double from = std::clamp(noise.cutoff, 20.f, nyquist);
    const double to = std::clamp(noise.endCutoff, 20.f, nyquist);
    const double glide = std::pow(to / from, 1.0 / (count - 1));
    double cutoff = from;
    std::uint32_t state = noise.seed != 0 ? noise.seed : 1;
    float low1 = 0, low2 = 0;
    voice_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float white = static_cast<float>(NextNoise(state)) / 2147483648.f - 1.f;
        // Smoothing factor of a one-pole low-pass, worked out per sample because the cutoff
        // glides. A cutoff at a hundredth of the rate gives 1 - exp(-0.0628), about 0.061.
        const auto a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / sampleRate_));
        low1 += a * (white - low1);
        low2 += a * (low1 - low2);
        voice_[i] = low2 * noise.gain;
        cutoff *= glide;
    }
    envelope.Apply(table, voice_);
    MixVoice(first);
}

void ToneBuffer::MixVoice(std::size_t first) {
    // A one-shot buffer already fits the voice; a loop takes it in spans
    // that wrap round to its start.
    std::size_t at = first % mix_.size();
    // In a loop of 10 samples, a voice of 5 starting at 8 is added as 2 samples at the end and 3
    // from index 0. A voice longer than the loop goes round more than once and overlaps itself.
    for (std::size_t done = 0; done < voice_.size();) {
        const std::size_t n = std::min(voice_.size() - done, mix_.size() - at);
        for (std::size_t k = 0; k < n; ++k) mix_[at + k] += voice_[done + k];
        done += n;
        at = 0;
    }
}

std::shared_ptr<SoundClip> ToneBuffer::ToClip(std::string name, float peakDb) const {
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate_;
    clip->samples.resize(mix_.size());
    float peak = 0;
    for (float v : mix_) peak = std::max(peak, std::abs(v));
    // A silent or empty mix has no peak to divide by.
    if (peak <= 0) return clip;
    // At -6 dB the factor is 0.501, so the loudest sample lands near 16422.
    const float scale = std::pow(10.f, peakDb / 20.f) * 32767.f / peak;
    for (std::size_t i = 0; i < mix_.size(); ++i) {
        const long s = std::lround(mix_[i] * scale);
        // A peakDb above 0 pushes samples out of the 16-bit range; the clamp flattens them instead
        // of letting the cast wrap.
        clip->samples[i] = static_cast<std::int16_t>(std::clamp(s, -32768L, 32767L));
    }
    return clip;
}

}  // namespace Zorvik::Platform
