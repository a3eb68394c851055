/*
 * Exercises the SDL audio backend on SDL's dummy driver, alone and behind the sound manager. The
 * driver is picked through an environment variable that has to be set before a backend is created.
 * Creation may fail, in which case it returns null and logs one warning, so most tests accept or
 * skip that outcome. Checks on the audio subsystem come after the backend is gone, since it holds
 * the subsystem open while it lives.
 */
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/SoundManager.h"
#include "platform/audio/SoundSynth.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "tests/support/EngineTest.h"

namespace Zorvik::Platform {
namespace {

using Testing::EngineTest;

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may not stay
        // valid once the environment changes.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist, which is not the same as existing
        // with an empty value, so it is removed instead of set.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

class SdlAudioBackendTest : public EngineTest {
protected:
    // Being a fixture member, this is set before the test body and restored after it. A ScopedEnv
    // inside a test is destroyed first, so the values unwind in reverse order.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

// Either way the device goes, nothing crashes and the audio subsystem is
// left as it was found.
TEST_F(SdlAudioBackendTest, PlaysThroughTheDummyDeviceOrStaysSilentWithOneWarning) {
    {
        // The enclosing block destroys the backend before the subsystem check that follows it.
        auto backend = CreateSdlAudioBackend();
        if (!backend) {
            EXPECT_EQ(log.Count(LogLevel::Warning), 1);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "No audio device"));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
            auto tap = SoundSynth::All().front();
            backend->PlayEffect(tap, 1, 1);
            backend->PlayEffect(tap, 0.5f, 1.5f);
            auto music = SoundSynth::Build(SoundSynth::kMusicMain);
            backend->PlayMusic(std::move(music), 0.5f, true);  // the backend keeps the clip alive
            backend->SetMusicVolume(0.2f);
            backend->SetPaused(true);
            backend->SetPaused(false);
            backend->PlayMusic(tap, 1, false);
            backend->StopMusic();
            // More effects than channels: the oldest make way.
            for (int i = 0; i < 40; ++i) backend->PlayEffect(tap, 1, 0.5f + 0.04f * static_cast<float>(i));
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        }
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioBackendTest, UnknownDriverReturnsNullAfterOneWarning) {
    ScopedEnv missing{"SDL_AUDIODRIVER", "no_such_driver"};
    EXPECT_EQ(CreateSdlAudioBackend(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No audio device"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioBackendTest, SecondBackendWhileOneIsOpenStaysSilent) {
    auto first = CreateSdlAudioBackend();
    if (!first) GTEST_SKIP() << "no dummy audio driver";
    // The refusal must leave the first backend usable, which is why an effect is played on it
    // afterwards.
    EXPECT_EQ(CreateSdlAudioBackend(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    first->PlayEffect(SoundSynth::All().front(), 1, 1);
}

// The window side owns SDL_INIT_VIDEO; the backend touches only audio.
TEST_F(SdlAudioBackendTest, LeavesVideoInitialisedBySomeoneElse) {
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    // The backend lives only as long as this if statement, so it is already closed when the
    // subsystems are checked.
    if (auto backend = CreateSdlAudioBackend()) backend->PlayEffect(SoundSynth::All().front(), 1, 1);
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlAudioBackendTest, SoundManagerDrivesTheDevice) {
    auto& sound = engine().Service<SoundManager>();
    // The backend may be null here; the journal has to hold the same three entries with or without
    // a device.
    sound.SetBackend(CreateSdlAudioBackend());
    sound.PlayMusic("music_main");
    sound.PlaySfx("dish", {}, 0.8f, 1.1f);
    sound.SetMusicMuted(true);
    sound.SetMusicMuted(false);
    StepFrames(3);
    EXPECT_EQ(sound.Journal().size(), 3u);
    // Dropping the backend must destroy it, or the audio subsystem would still be open at the next
    // check.
    sound.SetBackend(nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace Zorvik::Platform
