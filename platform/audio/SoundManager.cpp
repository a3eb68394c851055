#include "platform/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace Zorvik::Platform {
namespace {

float ClampVolume(float v) { return std::isnan(v) ? 0.f : Clamp01(v); }

float ClampPitch(float p) {
    return std::isnan(p) ? 1.f : std::clamp(p, SoundManager::kMinPitch, SoundManager::kMaxPitch);
}

const std::string kNoMusic;

}  // namespace

SoundManager::SoundManager(Engine& engine) {
    library_.AddSynthesized();
    paused_ = engine.ApplicationPaused();
    pauseSubscription_ = engine.OnApplicationPause().Subscribe([this](const bool& paused) { OnPause(paused); });
}

SoundManager::~SoundManager() = default;

void SoundManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    if (paused_) backend_->SetPaused(true);
    if (music_ && !musicMuted_) backend_->PlayMusic(music_, musicVolume_, musicLoops_);
}

SoundClipPtr SoundManager::Resolve(std::string_view name) {
    if (auto clip = library_.Find(name)) return clip;
    if (warnedNames_.insert(std::string(name)).second)
        Log::Warning("SoundManager: no sound clip named '" + std::string(name) + "'");
    return nullptr;
}

void SoundManager::PlayMusic(std::string_view name, bool loop) {
    if (auto clip = Resolve(name)) PlayMusic(std::move(clip), loop);
}

void SoundManager::PlayMusic(SoundClipPtr clip, bool loop) {
    if (!clip) return;
    if (clip == music_ && loop && musicLoops_) return;
    music_ = std::move(clip);
    musicLoops_ = loop;
    if (!musicMuted_) StartMusic();
}

void SoundManager::StartMusic() {
    Record(SoundTrack::Music, music_->name, musicVolume_, 1);
    if (backend_) backend_->PlayMusic(music_, musicVolume_, musicLoops_);
}

void SoundManager::StopMusic() {
    if (!music_) return;
    music_ = nullptr;
    if (backend_ && !musicMuted_) backend_->StopMusic();
}

const std::string& SoundManager::CurrentMusic() const { return music_ ? music_->name : kNoMusic; }

void SoundManager::PlaySfx(std::string_view name, Vec3 position, float volume, float pitch) {
    if (sfxMuted_ || paused_) return;
    if (auto clip = Resolve(name)) PlaySfx(std::move(clip), position, volume, pitch);
}

void SoundManager::PlaySfx(SoundClipPtr clip, Vec3 /*position*/, float volume, float pitch) {
    if (!clip || sfxMuted_ || paused_) return;
    const float finalVolume = sfxVolume_ * ClampVolume(volume);
    const float finalPitch = ClampPitch(pitch);
    Record(SoundTrack::Sfx, clip->name, finalVolume, finalPitch);
    if (backend_ && finalVolume > 0) backend_->PlayEffect(clip, finalVolume, finalPitch);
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

void SoundManager::Record(SoundTrack track, const std::string& clip, float volume, float pitch) {
    if (journal_.size() >= kJournalCapacity) journal_.pop_front();
    journal_.push_back({track, clip, volume, pitch});
}

void SoundManager::OnPause(bool paused) {
    paused_ = paused;
    if (backend_) backend_->SetPaused(paused);
}

}  // namespace Zorvik::Platform
