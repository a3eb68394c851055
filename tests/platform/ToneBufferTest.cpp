/*
 * Verifies the samples that a tone buffer produces: their pitch, the buffer's length, the output
 * level and the wrapping of loops. Tones are added to a one-shot or a loop buffer, which is then
 * turned into a clip of integer samples for inspection. Pitch is measured from the finished
 * samples, independently of how they were generated. The expected sample counts follow from 44100
 * samples per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/ToneBuffer.h"

namespace Zorvik::Platform {
namespace {

// Frequency estimated from the rising zero crossings between two times.
double MeasuredHz(const SoundClip& clip, double from, double to) {
    // The times become sample indices. The loop starts one past the first, because each step also
    // looks at the sample before it.
    const auto a = static_cast<std::size_t>(from * clip.sampleRate);
    const auto b = static_cast<std::size_t>(to * clip.sampleRate);
    int crossings = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) ++crossings;
    return crossings / (to - from);
}

struct PitchCase {
    // Also used as the test's name suffix, which GoogleTest requires to be unique and
    // alphanumeric.
    const char* label;
    Tone tone;
    double from, to;
    double expectedHz;
};

class ToneBufferPitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(ToneBufferPitchTest, SoundsAtTheAskedFrequency) {
    const PitchCase& c = GetParam();
    auto buffer = ToneBuffer::OneShot();
    buffer.Add(c.tone);
    auto clip = buffer.ToClip("t");
    // The count of crossings is whole, so the estimate is coarse. In the glide's window of 0.1 s
    // one crossing more or less shifts it by 10 Hz, within the 24 Hz that 3% of 800 allows.
    EXPECT_NEAR(MeasuredHz(*clip, c.from, c.to), c.expectedHz, c.expectedHz * 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, ToneBufferPitchTest,
    ::testing::Values(PitchCase{"sine", Tone{.length = 1, .frequency = 440}, 0.1, 0.9, 440},
                      PitchCase{"square", Tone{.length = 1, .frequency = 220, .sine = 0, .square = 1}, 0.1, 0.9, 220},
                      // Exponential glide: the middle sits at the geometric mean.
                      PitchCase{"glide", Tone{.length = 1, .frequency = 400, .endFrequency = 1600}, 0.45, 0.55, 800}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(ToneBufferTest, OneShotGrowsToHoldTheLastSound) {
    auto buffer = ToneBuffer::OneShot();
    buffer.Add(Tone{.start = 0.5, .length = 0.25});
    buffer.Add(Tone{.length = 0.1});
    // The first tone ends at 0.75 s, and 0.75 * 44100 = 33075. The shorter tone added later does
    // not shrink the buffer.
    EXPECT_EQ(buffer.Length(), 33075u);
    auto clip = buffer.ToClip("t", -12.f);
    EXPECT_EQ(clip->samples.back(), 0);
    const int peak = std::abs(*std::max_element(clip->samples.begin(), clip->samples.end(),
                                                [](int a, int b) { return std::abs(a) < std::abs(b); }));
    // -12 dB is a factor of about 0.251, so the peak should be near 8231.
    EXPECT_NEAR(peak, 32767 * std::pow(10.0, -12.0 / 20), 2);
}

// Sound past a loop's end comes back at its start, not cut off.
TEST(ToneBufferTest, LoopCarriesSoundPastTheEndToTheStart) {
    // Ends at 1.1 s, so 0.1 s or 4410 samples run past the loop's end. The one-shot keeps them in
    // place, 48510 samples in all, as the reference.
    const Tone tone{.start = 0.9, .length = 0.2, .frequency = 300, .attack = 0.01, .release = 0.01};
    auto loop = ToneBuffer::Loop(1.0);
    loop.Add(tone);
    auto oneShot = ToneBuffer::OneShot();
    oneShot.Add(tone);
    EXPECT_EQ(loop.Length(), 44100u);
    auto wrapped = loop.ToClip("loop");
    auto straight = oneShot.ToClip("straight");
    ASSERT_EQ(straight->samples.size(), 48510u);
    for (std::size_t i = 0; i < 4410; ++i) {
        EXPECT_EQ(wrapped->samples[i], straight->samples[44100 + i]) << i;
        // One mismatch is enough; going on could report thousands.
        if (wrapped->samples[i] != straight->samples[44100 + i]) break;
    }
    // This sample lies at about 0.907 s, inside the tone but before the loop's end, so wrapping
    // must leave it alone.
    EXPECT_EQ(wrapped->samples[40000], straight->samples[40000]);
}

// An empty loop has a peak of zero, so bringing the clip to a level must not turn silence into
// anything else.
TEST(ToneBufferTest, SilenceStaysSilent) {
    auto clip = ToneBuffer::Loop(0.1).ToClip("quiet");
    EXPECT_EQ(clip->samples.size(), 4410u);
    EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](auto s) { return s == 0; }));
}

}  // namespace
}  // namespace Zorvik::Platform
