/*
 * Turns play requests into journal entries and backend calls. A request is dropped for an unknown
 * name or, for effects, a mute or pause; the rest goes through StartMusic or Effect, which record
 * it before they look for a backend. Library clips are looked up late, when a backend has to be
 * given samples. The current music is kept apart from the backend and the mute, so it can be
 * started again when either changes.
 */
#include "platform/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/audio/SoundSynth.h"
#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

float ClampVolume(float v) { return std::isnan(v) ? 0.f : Clamp01(v); }

float ClampPitch(float p) {
    return std::isnan(p) ? 1.f : std::clamp(p, SoundManager::kMinPitch, SoundManager::kMaxPitch);
}

// CurrentMusic returns a reference, so the case without music needs a string that outlives the
// call.
const std::string kNoMusic;

}  // namespace

SoundManager::SoundManager(Engine& engine) {
    library_.AddSynthesized();
    paused_ = engine.ApplicationPaused();
    pauseSubscription_ = engine.OnApplicationPause().Subscribe([this](const bool& paused) { OnPause(paused); });
}

// Destroying a future made by std::async waits for its task, so this can block until the worker
// has built its clips.
SoundManager::~SoundManager() = default;

void SoundManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    // Runs once, since the future stays valid afterwards. The names are gathered on the calling
    // thread and owned by the task, so the worker never touches library_.
    if (!synthesis_.valid())
        synthesis_ = std::async(std::launch::async, [names = library_.Unbuilt()] {
            for (const std::string& name : names) SoundSynth::Shared(name);
        });
    // The pause is passed on before the music, so the new backend knows of it when the clip
    // arrives.
    if (paused_) backend_->SetPaused(true);
    // Calls the backend directly rather than through StartMusic: the music was journaled when it
    // was requested.
    if (music_ && !musicMuted_)
        if (const SoundClipPtr& clip = MusicClip()) backend_->PlayMusic(clip, musicVolume_, musicLoops_);
}

bool SoundManager::Known(std::string_view name) {
    if (library_.Contains(name)) return true;
    // insert reports true only for a new name, which limits the log to one line per name.
    if (warnedNames_.insert(std::string(name)).second)
        Log::Warning("SoundManager: no sound clip named '" + std::string(name) + "'");
    return false;
}

const SoundClipPtr& SoundManager::MusicClip() {
    if (!music_->clip) music_->clip = library_.Find(music_->name);
    return music_->clip;
}

void SoundManager::PlayMusic(std::string_view name, bool loop) {
    if (!Known(name)) return;
    // Both the request and the current music must loop; asking for a one-shot of the same clip
    // starts it over.
    if (music_ && music_->fromLibrary && music_->name == name && loop && musicLoops_) return;
    music_ = Music{std::string(name), nullptr, true};
    musicLoops_ = loop;
    if (!musicMuted_) StartMusic();
}

void SoundManager::PlayMusic(SoundClipPtr clip, bool loop) {
    if (!clip) return;
    // Names are compared first because MusicClip() may have to synthesise the samples.
    if (music_ && music_->name == clip->name && MusicClip() == clip && loop && musicLoops_) return;
    std::string name = clip->name;
    music_ = Music{std::move(name), std::move(clip), false};
    musicLoops_ = loop;
    if (!musicMuted_) StartMusic();
}

void SoundManager::StartMusic() {
    Record(SoundTrack::Music, music_->name, musicVolume_, 1);
    if (backend_)
        if (const SoundClipPtr& clip = MusicClip()) backend_->PlayMusic(clip, musicVolume_, musicLoops_);
}

void SoundManager::StopMusic() {
    if (!music_) return;
    music_.reset();
    // While muted the backend has already been stopped by SetMusicMuted.
    if (backend_ && !musicMuted_) backend_->StopMusic();
}

const std::string& SoundManager::CurrentMusic() const { return music_ ? music_->name : kNoMusic; }

void SoundManager::PlaySfx(std::string_view name, Vec3 /*position*/, float volume, float pitch) {
    // Known comes last, so a muted or paused call does not use up the one warning for its name.
    if (sfxMuted_ || paused_ || !Known(name)) return;
    Effect(name, nullptr, volume, pitch);
}

void SoundManager::PlaySfx(SoundClipPtr clip, Vec3 /*position*/, float volume, float pitch) {
    if (!clip || sfxMuted_ || paused_) return;
    const std::string& name = clip->name;
    Effect(name, clip, volume, pitch);
}

// `clip` null: the library's clip of that name, made only when it is heard.
void SoundManager::Effect(std::string_view name, SoundClipPtr clip, float volume, float pitch) {
    // The call's volume is clamped before the product: 1.5 on a track at 0.5 gives 0.5, not 0.75.
    const float finalVolume = sfxVolume_ * ClampVolume(volume);
    const float finalPitch = ClampPitch(pitch);
    Record(SoundTrack::Sfx, name, finalVolume, finalPitch);
    // A silent effect is in the journal by now, but no clip is looked up or built for it.
    if (!backend_ || finalVolume <= 0) return;
    if (!clip) clip = library_.Find(name);
    if (clip) backend_->PlayEffect(clip, finalVolume, finalPitch);
}

void SoundManager::SetMusicVolume(float volume) {
    musicVolume_ = ClampVolume(volume);
    if (backend_) backend_->SetMusicVolume(musicVolume_);
}

void SoundManager::SetSfxVolume(float volume) { sfxVolume_ = ClampVolume(volume); }

void SoundManager::SetMusicMuted(bool muted) {
    if (musicMuted_ == muted) return;
    musicMuted_ = muted;
    if (muted) {
        if (backend_ && music_) backend_->StopMusic();
    } else if (music_ && musicLoops_) {
        StartMusic();
    }
}

void SoundManager::SetSfxMuted(bool muted) { sfxMuted_ = muted; }

void SoundManager::Record(SoundTrack track, std::string_view clip, float volume, float pitch) {
    if (journal_.size() >= kJournalCapacity) journal_.pop_front();
    journal_.push_back({track, std::string(clip), volume, pitch});
}

void SoundManager::OnPause(bool paused) {
    // Only effects check this flag; music requested during a pause still goes to the backend.
    paused_ = paused;
    if (backend_) backend_->SetPaused(paused);
}

}  // namespace Zorvik::Platform
