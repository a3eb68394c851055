#pragma once

#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/EngineService.h"
#include "platform/base/Math.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/rx/Subscription.h"

namespace Zorvik::Platform {

enum class SoundTrack { Music, Sfx };

// One sound that was sent to be heard.
struct SoundEvent {
    SoundTrack track;
    std::string clip;
    float volume;  // final: track volume times the call's volume
    float pitch = 1;

    bool operator==(const SoundEvent&) const = default;
};

// The game's sound, made with engine.Service<SoundManager>(): a music track
// and an effect track, each with a volume (0..1) and a mute. It starts with
// the synthesised clips in its library (SoundSynth) and no backend, so it is
// silent until the host calls SetBackend. Everything asked to be heard is
// also written to the journal, with or without a backend, so headless tests
// can check it. The samples of a synthesised clip are made only for a
// backend: ahead on a worker thread once one is set, or on first use.
//
// - A muted track plays and records nothing. The music track keeps its
//   current clip while muted; unmuting starts a looping one again.
// - PlayMusic with the looping clip already playing changes nothing.
// - An unknown clip name plays nothing and is logged once per name.
// - Volumes are clamped to 0..1 (NaN counts as 0), pitch to 0.5..2.
// - While the application is paused the backend holds its sounds and new
//   effects are dropped.
// It needs no frame hook: calls go straight to the backend.
class SoundManager final : public EngineService {
public:
    static constexpr std::size_t kJournalCapacity = 256;
    static constexpr float kMinPitch = 0.5f;
    static constexpr float kMaxPitch = 2.f;

    explicit SoundManager(Engine& engine);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    SoundLibrary& Library() { return library_; }
    const SoundLibrary& Library() const { return library_; }

    // nullptr runs silent. The current music carries over to the new backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    bool HasBackend() const { return backend_ != nullptr; }

    void PlayMusic(std::string_view name, bool loop = true);
    void PlayMusic(SoundClipPtr clip, bool loop = true);
    void StopMusic();
    // Name of the current music clip, "" when none.
    const std::string& CurrentMusic() const;

    // A one-shot effect. The position is accepted for callers' convenience;
    // effects are not placed in space.
    void PlaySfx(std::string_view name, Vec3 position = {}, float volume = 1, float pitch = 1);
    void PlaySfx(SoundClipPtr clip, Vec3 position = {}, float volume = 1, float pitch = 1);

    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void SetMusicMuted(bool muted);
    void SetSfxMuted(bool muted);
    float MusicVolume() const { return musicVolume_; }
    float SfxVolume() const { return sfxVolume_; }
    bool MusicMuted() const { return musicMuted_; }
    bool SfxMuted() const { return sfxMuted_; }

    // The most recent kJournalCapacity sounds, oldest first.
    const std::deque<SoundEvent>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }

private:
    struct Music {
        std::string name;
        SoundClipPtr clip;  // null until a backend needs it
        bool fromLibrary = false;
    };

    bool Known(std::string_view name);
    const SoundClipPtr& MusicClip();
    void StartMusic();
    void Effect(std::string_view name, SoundClipPtr clip, float volume, float pitch);
    void Record(SoundTrack track, std::string_view clip, float volume, float pitch);
    void OnPause(bool paused);

    SoundLibrary library_;
    std::unique_ptr<AudioBackend> backend_;
    std::optional<Music> music_;
    bool musicLoops_ = true;
    float musicVolume_ = 1;
    float sfxVolume_ = 1;
    bool musicMuted_ = false;
    bool sfxMuted_ = false;
    bool paused_ = false;
    std::deque<SoundEvent> journal_;
    std::set<std::string, std::less<>> warnedNames_;
    Subscription pauseSubscription_;
    std::future<void> synthesis_;  // the clips made ahead for a backend
};

}  // namespace Zorvik::Platform
