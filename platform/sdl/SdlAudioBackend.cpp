/*
 * Mixes sound clips into an SDL audio device from a fixed array of voices, the first two for music
 * and the rest for effects. The public methods set voices up while holding the device lock; SDL's
 * audio thread then calls Fill, which passes the buffer to Mix to resample, fade and add up the
 * playing voices. The voices are the state both threads share, so code outside the callback must
 * hold the lock to touch them. Creation goes through a process-wide flag that the backend's
 * destructor clears.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace Zorvik::Platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kMusicVoices = 2;  // take turns so tracks cross-fade
constexpr std::size_t kEffectVoices = 16;
constexpr double kMusicFadeInSeconds = 0.04;
constexpr double kMusicFadeOutSeconds = 0.25;

// One device per process.
bool gDeviceOpen = false;

// NaN becomes silence; once added to the mix it would spoil the other voices of the same frame.
float SafeVolume(float volume) { return std::isnan(volume) ? 0.f : Clamp01(volume); }

// One clip playing: read at `step` clip samples per device frame (the pitch
// and the rate change together), its gain ramping towards `target`.
struct Voice {
    SoundClipPtr clip;  // kept until the slot is reused, so the audio thread frees nothing
    bool playing = false;
    bool loop = false;
    double position = 0;
    double step = 1;
    float volume = 1;
    float gain = 1;
    float target = 1;
    float ramp = 0;  // gain change per frame
    std::uint64_t started = 0;
};

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() = default;

    // Closing the device stops the callback before the voices it reads are destroyed. This also
    // runs after a failed Open, where device_ is still 0 and only the subsystem and the flag need
    // undoing.
    ~SdlAudioBackend() override {
        if (device_) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gDeviceOpen = false;
    }

    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False, with SDL's error, when no device opens.
    bool Open() {
        SDL_AudioSpec want{};
        want.freq = kFrequency;
        want.format = AUDIO_F32SYS;
        want.channels = kOutputChannels;
        want.samples = kBufferFrames;
        want.callback = &SdlAudioBackend::Fill;
        want.userdata = this;
        // With no changes allowed, SDL converts for the hardware itself and the callback gets
        // exactly the requested format; the float cast in Fill relies on that.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
        if (!device_) return false;
        // SDL opens devices paused, so the callback starts only with this call.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void PlayEffect(const SoundClipPtr& clip, float volume, float pitch) override {
        // Effects asked for during a pause are dropped rather than queued. PlayMusic has no such
        // check: its track is set up and is heard once the device resumes.
        if (paused_ || !Playable(clip)) return;
        Lock lock(device_);
        Voice* slot = nullptr;
        for (std::size_t i = kMusicVoices; i < voices_.size(); ++i) {
            Voice& v = voices_[i];
            if (!v.playing) {
                slot = &v;
                break;
            }
            if (!slot || v.started < slot->started) slot = &v;  // none free: the oldest gives way
        }
        // NaN is replaced first because std::clamp would let it through and the position would
        // become NaN.
        Start(*slot, clip, volume, std::clamp(std::isnan(pitch) ? 1.f : pitch, 0.5f, 2.f), false);
    }

    void PlayMusic(const SoundClipPtr& clip, float volume, bool loop) override {
        if (!Playable(clip)) return;
        Lock lock(device_);
        // The old track must start fading before music_ moves on, because FadeOutMusic acts on the
        // voice music_ names.
        FadeOutMusic();
        music_ = (music_ + 1) % kMusicVoices;
        Voice& v = voices_[music_];  // the tail of an older fade-out stops here
        Start(v, clip, volume, 1.f, loop);
        // These follow Start, which sets full gain and no ramp. The target stays at 1, so the
        // track rises from silence.
        v.gain = 0;
        v.ramp = FadeRate(kMusicFadeInSeconds);
    }

    void StopMusic() override {
        Lock lock(device_);
        FadeOutMusic();
    }

    void SetMusicVolume(float volume) override {
        Lock lock(device_);
        // Only the current track changes; one that is fading out keeps its volume.
        voices_[music_].volume = SafeVolume(volume);
    }

    void SetPaused(bool paused) override {
        if (paused_ == paused) return;
        paused_ = paused;
        // A paused device stops asking for samples, so the voices keep their positions and fades
        // and continue from there.
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    }

private:
    // Holds SDL's device lock for a scope, which keeps the audio callback from running meanwhile.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Lock() { SDL_UnlockAudioDevice(device_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    // Mix depends on this check: an empty clip would give a length of 0 to wrap by, and a rate of
    // 0 would never advance. Each clip name is warned about once; a null clip is refused silently.
    bool Playable(const SoundClipPtr& clip) {
        if (!clip) return false;
        if (!clip->samples.empty() && clip->sampleRate > 0) return true;
        if (warnedClips_.insert(clip->name).second)
            Log::Warning("SdlAudio: clip '" + clip->name + "' has no playable samples");
        return false;
    }

    // Gain change per device frame for a full 0 to 1 fade: 0.25 s at 44100 Hz is 11025 frames, so
    // 1/11025 each.
    float FadeRate(double seconds) const { return static_cast<float>(1.0 / (seconds * spec_.freq)); }

    void Start(Voice& v, const SoundClipPtr& clip, float volume, float pitch, bool loop) {
        v.clip = clip;
        v.playing = true;
        v.loop = loop;
        v.position = 0;
        // Clip samples per device frame: a 22050 Hz clip on a 44100 Hz device steps by 0.5 at
        // pitch 1 and by 1 at pitch 2.
        v.step = static_cast<double>(clip->sampleRate) * pitch / spec_.freq;
        v.volume = SafeVolume(volume);
        v.gain = v.target = 1;
        v.ramp = 0;
        // A rising number, not a time; PlayEffect takes the lowest one as the oldest voice.
        v.started = ++started_;
    }

    void FadeOutMusic() {
        Voice& v = voices_[music_];
        if (!v.playing) return;
        v.target = 0;
        v.ramp = FadeRate(kMusicFadeOutSeconds);
    }

    static void Fill(void* self, Uint8* stream, int bytes) {
        static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<float*>(stream),
                                                 static_cast<std::size_t>(bytes) / sizeof(float));
    }

    // Runs on SDL's audio thread, under the device lock.
    void Mix(float* out, std::size_t count) {
        std::fill(out, out + count, 0.f);
        const std::size_t channels = spec_.channels > 0 ? spec_.channels : 1;
        const std::size_t frames = count / channels;
        for (Voice& v : voices_) {
            if (!v.playing) continue;
            const std::vector<std::int16_t>& s = v.clip->samples;
            const double length = static_cast<double>(s.size());
            for (std::size_t f = 0; f < frames; ++f) {
                if (v.position >= length) {
                    if (!v.loop) {
                        v.playing = false;
                        break;
                    }
                    // fmod keeps the fraction, so a loop stays in step: with length 100, position
                    // 100.5 wraps to 0.5.
                    v.position = std::fmod(v.position, length);
                }
                const auto i = static_cast<std::size_t>(v.position);
                const auto frac = static_cast<float>(v.position - static_cast<double>(i));
                const float a = s[i];
                // Linear interpolation needs the next sample. At the end of the clip a loop blends
                // into its first sample and a single play into silence.
                const float b = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.f);
                const float sample = (a + (b - a) * frac) / 32768.f * v.volume * v.gain;
                for (std::size_t c = 0; c < channels; ++c) out[f * channels + c] += sample;
                v.position += v.step;
                if (v.gain != v.target) {
                    // min and max stop the gain exactly on the target, which makes the inequality
                    // test above end the ramp.
                    v.gain = v.gain < v.target ? std::min(v.target, v.gain + v.ramp) : std::max(v.target, v.gain - v.ramp);
                    // A voice that has faded to zero stops here, even if its clip loops.
                    if (v.gain <= 0 && v.target <= 0) {
                        v.playing = false;
                        break;
                    }
                }
            }
        }
        // Voices are summed at their own levels, so several loud ones can pass full scale; the
        // excess is cut off.
        for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
    }

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::array<Voice, kMusicVoices + kEffectVoices> voices_;
    std::size_t music_ = kMusicVoices - 1;  // the first track goes on voice 0
    std::uint64_t started_ = 0;
    bool paused_ = false;
    std::set<std::string> warnedClips_;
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
    auto backend = std::make_unique<SdlAudioBackend>();
    // Set before Open so that when opening fails, destroying the backend clears the flag and a
    // later call can try again.
    gDeviceOpen = true;  // the backend's destructor closes the subsystem again
    if (!backend->Open()) {
        Log::Warning(std::string("No audio device: running silent (") + SDL_GetError() + ")");
        return nullptr;
    }
    return backend;
}

}  // namespace Zorvik::Platform
