#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMusicChannels = 2;  // channels 0 and 1 take turns so tracks cross-fade
constexpr int kEffectChannels = 16;
constexpr int kEffectGroup = 1;
constexpr int kMusicFadeInMs = 40;
constexpr int kMusicFadeOutMs = 250;
constexpr int kPitchSteps = 100;  // pitch is cached in hundredths
constexpr std::size_t kMaxClipBytes = 0x7FFFFF00u;

// SDL_mixer has one device per process.
bool gDeviceOpen = false;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

int MixVolume(float volume) {
    return static_cast<int>(std::lround((std::isnan(volume) ? 0.f : Clamp01(volume)) * MIX_MAX_VOLUME));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// A mono 16-bit RIFF WAV image of the samples, declared at `rate`: a rate
// other than the clip's shifts the pitch when SDL converts to the device.
std::vector<std::uint8_t> WavImage(const SoundClip& clip, std::uint32_t rate) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, rate);
    PutU32(out, rate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : clip.samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() {
        Mix_AllocateChannels(kMusicChannels + kEffectChannels);
        Mix_GroupChannels(kMusicChannels, kMusicChannels + kEffectChannels - 1, kEffectGroup);
    }

    ~SdlAudioBackend() override {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gDeviceOpen = false;
    }

    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void PlayEffect(const SoundClipPtr& clip, float volume, float pitch) override {
        if (paused_) return;
        Mix_Chunk* chunk = ChunkFor(clip, pitch);
        if (!chunk) return;
        int channel = Mix_GroupAvailable(kEffectGroup);
        if (channel < 0) {
            channel = Mix_GroupOldest(kEffectGroup);
            if (channel < 0) return;
            Mix_HaltChannel(channel);
        }
        // The channel is idle, so its volume is in place before the first sample.
        Mix_Volume(channel, MixVolume(volume));
        if (Mix_PlayChannel(channel, chunk, 0) < 0) WarnPlayFailure();
    }

    void PlayMusic(const SoundClipPtr& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip, 1.f);
        if (!chunk) return;
        FadeOutMusic();
        musicChannel_ = (musicChannel_ + 1) % kMusicChannels;
        Mix_HaltChannel(musicChannel_);  // the tail of an older fade-out
        Mix_Volume(musicChannel_, MixVolume(volume));
        if (Mix_FadeInChannel(musicChannel_, chunk, loop ? -1 : 0, kMusicFadeInMs) < 0) {
            WarnPlayFailure();
            return;
        }
        if (paused_) Mix_Pause(musicChannel_);
    }

    void StopMusic() override { FadeOutMusic(); }

    void SetMusicVolume(float volume) override { Mix_Volume(musicChannel_, MixVolume(volume)); }

    void SetPaused(bool paused) override {
        if (paused_ == paused) return;
        paused_ = paused;
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

private:
    struct CachedChunk {
        SoundClipPtr clip;  // keeps the key's address from being reused
        ChunkPtr chunk;     // null when the clip could not be converted
    };

    void FadeOutMusic() {
        if (Mix_Playing(musicChannel_)) Mix_FadeOutChannel(musicChannel_, kMusicFadeOutMs);
    }

    Mix_Chunk* ChunkFor(const SoundClipPtr& clip, float pitch) {
        if (!clip) return nullptr;
        const int step = static_cast<int>(
            std::lround(std::clamp(std::isnan(pitch) ? 1.f : pitch, 0.5f, 2.f) * kPitchSteps));
        const auto key = std::make_pair(clip.get(), step);
        auto it = chunks_.find(key);
        if (it == chunks_.end()) it = chunks_.emplace(key, CachedChunk{clip, Convert(*clip, step)}).first;
        return it->second.chunk.get();
    }

    static ChunkPtr Convert(const SoundClip& clip, int step) {
        if (clip.samples.empty() || clip.sampleRate <= 0 || clip.samples.size() * 2 > kMaxClipBytes) {
            Log::Warning("SdlAudio: clip '" + clip.name + "' has no playable samples");
            return nullptr;
        }
        const auto rate = static_cast<std::uint32_t>(
            std::max(1L, std::lround(static_cast<double>(clip.sampleRate) * step / kPitchSteps)));
        const std::vector<std::uint8_t> wav = WavImage(clip, rate);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
        if (!chunk) Log::Warning("SdlAudio: clip '" + clip.name + "' not converted: " + Mix_GetError());
        return chunk;
    }

    void WarnPlayFailure() {
        if (warnedPlay_) return;
        warnedPlay_ = true;
        Log::Warning(std::string("SdlAudio: a sound could not start: ") + Mix_GetError());
    }

    std::map<std::pair<const SoundClip*, int>, CachedChunk> chunks_;
    int musicChannel_ = kMusicChannels - 1;  // the first track goes on channel 0
    bool paused_ = false;
    bool warnedPlay_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlAudioBackend() {
    if (gDeviceOpen) {
        Log::Warning("SdlAudio: the audio device is already in use: running silent");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device: running silent (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        Log::Warning(std::string("No audio device: running silent (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    gDeviceOpen = true;
    return std::make_unique<SdlAudioBackend>();
}

}  // namespace Zorvik::Platform
