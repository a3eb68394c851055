/*
 * Every synthesized clip is built and its samples are measured: length, rate, peak level, and that
 * repeated builds agree. Two parameterized suites run over the names SoundSynth offers, one for
 * all clips and one for effects alone, because effects must begin and end near silence while the
 * music has to loop. The remaining tests look at the list of names and at the seam of the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundSynth.h"

namespace Zorvik::Platform {
namespace {

// Largest magnitude in the half-open range [from, to). Widening to int first lets -32768 count as
// 32768.
int Peak(const SoundClip& clip, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
    return peak;
}

// Level relative to full scale: a peak of 16422 gives 20 * log10(0.501), about -6 dB. A silent
// clip gives minus infinity and so fails the level test.
double PeakDb(const SoundClip& clip) { return 20 * std::log10(Peak(clip, 0, clip.samples.size()) / 32767.0); }

bool IsMusic(std::string_view name) { return name == SoundSynth::kMusicMain; }

std::vector<std::string_view> EffectNames() {
    std::vector<std::string_view> names;
    for (std::string_view n : SoundSynth::Names())
        if (!IsMusic(n)) names.push_back(n);
    return names;
}

class SynthClipTest : public ::testing::TestWithParam<std::string_view> {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so clip() is not reached with
    // a null pointer.
    void SetUp() override { ASSERT_NE(clip_, nullptr); }
    const SoundClip& clip() const { return *clip_; }

private:
    std::shared_ptr<SoundClip> clip_ = SoundSynth::Build(GetParam());
};

TEST_P(SynthClipTest, IsAMonoClipOfPlausibleLengthAtTheStandardRate) {
    EXPECT_EQ(clip().name, GetParam());
    EXPECT_EQ(clip().sampleRate, 44100);
    if (IsMusic(GetParam())) {
        EXPECT_GE(clip().Duration(), 3.0);
        EXPECT_LE(clip().Duration(), 12.0);
    } else {
        EXPECT_GE(clip().Duration(), 0.02);
        EXPECT_LE(clip().Duration(), 1.5);
    }
}

TEST_P(SynthClipTest, PeaksAtAboutMinusSixDbfs) {
    EXPECT_NEAR(PeakDb(clip()), -6.0, 0.5);
}

TEST_P(SynthClipTest, IsTheSameOnEveryBuild) {
    // Synthesis must not depend on time or on unseeded random numbers. The shared copy is held to
    // the same samples.
    EXPECT_EQ(SoundSynth::Build(GetParam())->samples, clip().samples);
    const auto& all = SoundSynth::All();
    auto shared = std::find_if(all.begin(), all.end(), [&](const SoundClipPtr& c) { return c->name == GetParam(); });
    ASSERT_NE(shared, all.end());
    EXPECT_EQ((*shared)->samples, clip().samples);
}

// The clip names become test names, so they must be unique and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryClip, SynthClipTest, ::testing::ValuesIn(SoundSynth::Names()),
                         [](const auto& p) { return std::string(p.param); });

// A type of its own lets the silence test run on effects alone. Tests written for SynthClipTest
// are not repeated for it.
class SynthEffectTest : public SynthClipTest {};

// A jump from or to silence is heard as a click: effects rise from and fall
// back to zero over at least a millisecond.
TEST_P(SynthEffectTest, StartsAndEndsSilent) {
    const auto& s = clip().samples;
    // 44 samples at 44100 Hz are about one millisecond.
    const std::size_t ms = 44;
    ASSERT_GT(s.size(), 2 * ms);
    const int peak = Peak(clip(), 0, s.size());
    // For a peak of 16422 the first and last samples may reach 164, and the millisecond at either
    // end 6568.
    EXPECT_LE(std::abs(s.front()), peak / 100);
    EXPECT_LE(std::abs(s.back()), peak / 100);
    EXPECT_LE(Peak(clip(), 0, ms), peak * 2 / 5);
    EXPECT_LE(Peak(clip(), s.size() - ms, s.size()), peak * 2 / 5);
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, SynthEffectTest, ::testing::ValuesIn(EffectNames()),
                         [](const auto& p) { return std::string(p.param); });

TEST(SoundSynthTest, OffersTheGameSoundsUnderDistinctNames) {
    const auto& names = SoundSynth::Names();
    const std::set<std::string_view> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (std::string_view wanted : {"tap", "pick", "drop", "dish", "combo", "coin", "star", "win", "lose", "button",
                                    "whoosh", "tick", "freeze", "error", "music_main"})
        EXPECT_TRUE(unique.contains(wanted)) << wanted;
    EXPECT_EQ(SoundSynth::All().size(), names.size());
    EXPECT_EQ(SoundSynth::Build("no such sound"), nullptr);
}

// Played on repeat, the last sample runs into the first: the step across the
// seam must look like any other step of the track.
TEST(SoundSynthTest, MusicLoopEndsWhereItStarts) {
    auto music = SoundSynth::Build(SoundSynth::kMusicMain);
    const auto& s = music->samples;
    ASSERT_GT(s.size(), 1u);
    int largestStep = 0;
    // The track's own steepest step is the yardstick, so the limit for the seam follows the
    // material instead of a fixed number.
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, largestStep / 2);
    // Not silent at the seam: the last chord really carries over.
    EXPECT_GT(Peak(*music, 0, 441), Peak(*music, 0, s.size()) / 20);
}

}  // namespace
}  // namespace Zorvik::Platform
