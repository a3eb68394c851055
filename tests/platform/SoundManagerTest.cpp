/*
 * SoundManager is checked from two sides: the journal of sounds it keeps for itself, and the calls
 * it makes to an attached backend, here a fake that writes them down as text. A request passes
 * through name lookup, mute and pause state, and clamping before it reaches either side. The
 * journal works with no backend at all, while the current track is remembered so that unmuting or
 * attaching a backend can start it.
 */
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/SoundManager.h"
#include "platform/audio/SoundSynth.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup in
// the namespace of SoundEvent. It makes failed comparisons readable.
void PrintTo(const SoundEvent& e, std::ostream* os) {
    *os << (e.track == SoundTrack::Music ? "music " : "sfx ") << e.clip << " v=" << e.volume << " p=" << e.pitch;
}

namespace {

using Testing::EngineTest;

// What a backend was told, one line per call.
class FakeBackend final : public AudioBackend {
public:
    explicit FakeBackend(std::vector<std::string>& calls) : calls_(calls) {}
    // Volume and pitch are left out of the line. The tests read those from the journal.
    void PlayEffect(const SoundClipPtr& clip, float, float) override {
        calls_.push_back("effect " + clip->name + Silent(*clip));
    }
    void PlayMusic(const SoundClipPtr& clip, float, bool loop) override {
        calls_.push_back("music " + clip->name + (loop ? " loop" : " once") + Silent(*clip));
    }
    void StopMusic() override { calls_.push_back("stop"); }
    void SetMusicVolume(float) override { calls_.push_back("music volume"); }
    void SetPaused(bool paused) override { calls_.push_back(paused ? "pause" : "resume"); }

private:
    // The suffix makes exact comparisons fail if the manager hands over a clip before its samples
    // exist.
    static std::string Silent(const SoundClip& clip) { return clip.samples.empty() ? " without samples" : ""; }

    std::vector<std::string>& calls_;
};

class SoundManagerTest : public EngineTest {
protected:
    SoundManager& sound() { return engine().Service<SoundManager>(); }
    std::vector<SoundEvent> journal() { return {sound().Journal().begin(), sound().Journal().end()}; }
    // The manager owns the backend, so the fake writes to the fixture's list, which the test can
    // still read.
    void AttachBackend() { sound().SetBackend(std::make_unique<FakeBackend>(calls)); }

    std::vector<std::string> calls;
};

TEST_F(SoundManagerTest, RecordsEffectsAndMusicWithTheirFinalVolume) {
    sound().SetSfxVolume(0.5f);
    sound().SetMusicVolume(0.4f);
    sound().PlaySfx("tap");
    // The call's volume is multiplied by the effects volume: 0.5 * 0.5 = 0.25. The position does
    // not change the recorded volume.
    sound().PlaySfx("dish", {3, 4, 0}, 0.5f, 1.25f);
    sound().PlayMusic("music_main");
    sound().PlayMusic("music_main");  // already looping: carries on
    EXPECT_EQ(journal(), (std::vector<SoundEvent>{{SoundTrack::Sfx, "tap", 0.5f, 1},
                                                  {SoundTrack::Sfx, "dish", 0.25f, 1.25f},
                                                  {SoundTrack::Music, "music_main", 0.4f, 1}}));
    EXPECT_EQ(sound().CurrentMusic(), "music_main");
    sound().StopMusic();
    EXPECT_EQ(sound().CurrentMusic(), "");
    EXPECT_FALSE(sound().HasBackend());
}

TEST_F(SoundManagerTest, SendsToTheBackendWhatItRecords) {
    AttachBackend();
    sound().PlaySfx("coin");
    sound().PlayMusic("music_main");
    // A new track replaces the old one without a "stop" in between.
    sound().PlayMusic("win", false);
    sound().StopMusic();
    sound().SetSfxVolume(0);
    sound().PlaySfx("coin");  // recorded at volume 0, nothing to hear
    EXPECT_EQ(calls, (std::vector<std::string>{"effect coin", "music music_main loop", "music win once", "stop"}));
    // Two effects and two tracks. Stopping the music leaves no entry.
    EXPECT_EQ(journal().size(), 4u);
}

TEST_F(SoundManagerTest, MutedEffectsPlayAndRecordNothingWhileMusicGoesOn) {
    AttachBackend();
    // Muting differs from volume 0: a muted effect is not recorded at all, whereas one at volume 0
    // still enters the journal.
    sound().SetSfxMuted(true);
    sound().PlaySfx("tap");
    sound().PlayMusic("music_main");
    sound().SetSfxMuted(false);
    sound().PlaySfx("pick");
    EXPECT_EQ(journal(), (std::vector<SoundEvent>{{SoundTrack::Music, "music_main", 1, 1},
                                                  {SoundTrack::Sfx, "pick", 1, 1}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"music music_main loop", "effect pick"}));
}

TEST_F(SoundManagerTest, MutedMusicStopsAndComesBackWhenUnmuted) {
    AttachBackend();
    sound().PlayMusic("music_main");
    sound().SetMusicMuted(true);
    sound().PlaySfx("tap");
    // The manager keeps the latest request, so unmuting starts "lose" and not the track that was
    // cut off.
    sound().PlayMusic("lose", true);  // becomes the track, unheard
    sound().SetMusicMuted(false);
    EXPECT_EQ(journal(), (std::vector<SoundEvent>{{SoundTrack::Music, "music_main", 1, 1},
                                                  {SoundTrack::Sfx, "tap", 1, 1},
                                                  {SoundTrack::Music, "lose", 1, 1}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"music music_main loop", "stop", "effect tap", "music lose loop"}));
}

TEST_F(SoundManagerTest, MusicStoppedWhileMutedStaysStopped) {
    AttachBackend();
    sound().SetMusicMuted(true);
    // While muted this leaves no entry, which shows that a track enters the journal when it
    // becomes audible. The backend gets no "stop" either, since nothing was started on it.
    sound().PlayMusic("music_main");
    sound().StopMusic();
    sound().SetMusicMuted(false);
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SoundManagerTest, UnknownNameIsWarnedOncePerName) {
    sound().PlaySfx("nope");
    sound().PlaySfx("nope");
    // Effects and music share the record of names already warned about, so this third request
    // stays quiet.
    sound().PlayMusic("nope");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nope"));
    sound().PlaySfx("other");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(journal().empty());
}

// An input and the value it must be clamped to, used for volumes and for pitch.
struct ClampCase {
    float given;
    float expected;
};

class SoundVolumeClampTest : public SoundManagerTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SoundVolumeClampTest, VolumesStayWithinZeroToOne) {
    const auto [given, expected] = GetParam();
    sound().SetMusicVolume(given);
    sound().SetSfxVolume(given);
    EXPECT_FLOAT_EQ(sound().MusicVolume(), expected);
    EXPECT_FLOAT_EQ(sound().SfxVolume(), expected);
    // Back to full effects volume, so that the product recorded below is the clamped call volume
    // alone.
    sound().SetSfxVolume(1);
    sound().PlaySfx("tap", {}, given);
    ASSERT_EQ(journal().size(), 1u);
    EXPECT_FLOAT_EQ(journal()[0].volume, expected);
}

// NaN fails every ordered comparison and would slip through a plain min/max clamp, so it has its
// own expected result: silence.
INSTANTIATE_TEST_SUITE_P(Volumes, SoundVolumeClampTest,
                         ::testing::Values(ClampCase{0.3f, 0.3f}, ClampCase{-1, 0}, ClampCase{2.5f, 1},
                                           ClampCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                           ClampCase{std::numeric_limits<float>::infinity(), 1}));

// NaN falls back to 1 here, the unchanged pitch, and not to the lower bound as a volume does.
TEST_F(SoundManagerTest, PitchStaysWithinHalfToDouble) {
    for (auto [given, expected] : {ClampCase{0.1f, 0.5f}, ClampCase{5, 2}, ClampCase{0.8f, 0.8f},
                                   ClampCase{std::numeric_limits<float>::quiet_NaN(), 1}}) {
        sound().ClearJournal();
        sound().PlaySfx("tap", {}, 1, given);
        ASSERT_EQ(journal().size(), 1u);
        EXPECT_FLOAT_EQ(journal()[0].pitch, expected) << given;
    }
}

TEST_F(SoundManagerTest, NewBackendPicksUpTheCurrentMusic) {
    sound().PlayMusic("music_main");
    AttachBackend();
    EXPECT_EQ(calls, (std::vector<std::string>{"music music_main loop"}));
}

TEST_F(SoundManagerTest, ApplicationPauseHoldsTheBackendAndDropsEffects) {
    AttachBackend();
    engine().SetApplicationPaused(true);
    sound().PlaySfx("tap");
    // The effect asked for during the pause is dropped rather than held back: after "resume" the
    // backend hears "pick" alone.
    engine().SetApplicationPaused(false);
    sound().PlaySfx("pick");
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "effect pick"}));
    EXPECT_EQ(journal().size(), 1u);
}

TEST_F(SoundManagerTest, JournalKeepsTheMostRecentSounds) {
    const auto n = SoundManager::kJournalCapacity + 10;
    // The volume serves as a serial number: sound i has volume i / n, which stays below 1 and so
    // is not clamped. With 10 more sounds than fit, numbers 0 to 9 fall out and the front is 10 /
    // n.
    for (std::size_t i = 0; i < n; ++i) sound().PlaySfx(i % 2 ? "tap" : "tick", {}, static_cast<float>(i) / n);
    ASSERT_EQ(sound().Journal().size(), SoundManager::kJournalCapacity);
    EXPECT_FLOAT_EQ(sound().Journal().front().volume, 10.f / n);
    EXPECT_FLOAT_EQ(sound().Journal().back().volume, static_cast<float>(n - 1) / n);
}

// Headless runs and tests read the journal only: no samples are made for it.
TEST_F(SoundManagerTest, MakesSamplesOnlyForABackend) {
    // The counter is shared, and other tests in the same process may have raised it, so it is
    // compared with its value at the start and not with 0.
    const std::size_t built = SoundSynth::SharedBuilt();
    // The list includes the music clip, which can be played as an effect too. The music call below
    // then adds the one extra entry.
    for (std::string_view name : SoundSynth::Names()) sound().PlaySfx(name);
    sound().PlayMusic("music_main");
    EXPECT_EQ(journal().size(), SoundSynth::Names().size() + 1);
    EXPECT_EQ(SoundSynth::SharedBuilt(), built);

    AttachBackend();
    sound().PlaySfx("freeze");
    // The remembered track comes first, sent on attaching. Neither line ends in "without samples",
    // so the samples were made by the time they were needed.
    EXPECT_EQ(calls, (std::vector<std::string>{"music music_main loop", "effect freeze"}));
}

TEST_F(SoundManagerTest, StartsWithTheSynthesizedClips) {
    for (std::string_view name : SoundSynth::Names()) EXPECT_TRUE(sound().Library().Contains(name)) << name;
    auto custom = std::make_shared<SoundClip>(SoundClip{"custom", 44100, {0, 100, 0}});
    EXPECT_TRUE(sound().Library().Add(custom));
    // A default-constructed clip is refused, and Add says so by its result.
    EXPECT_FALSE(sound().Library().Add(std::make_shared<SoundClip>()));
    sound().PlaySfx("custom");
    EXPECT_EQ(journal().size(), 1u);
}

}  // namespace
}  // namespace Zorvik::Platform
