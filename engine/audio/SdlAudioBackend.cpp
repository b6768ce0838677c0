/*
 * Synthesizes voices sample by sample on SDL's audio thread. Start, Stop, SetPaused and SetVolume
 * edit the shared voice list under the device lock, while SDL calls Mix through the callback to
 * add up the voices and drop finished ones. Without a device those four calls return at once.
 * Sample produces one value and moves its voice forward, so it must run once per voice and frame.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"

namespace eng {

// SDL needs a plain function, so the object travels as userdata. The length arrives in bytes: 4096
// bytes are 1024 mono float frames.
struct SdlAudioCallback {
    static void Run(void* self, Uint8* stream, int len) {
        static_cast<SdlAudioBackend*>(self)->Mix(reinterpret_cast<float*>(stream),
                                                 len / static_cast<int>(sizeof(float)));
    }
};

namespace {
// Holds the device lock for a scope; a no-op without a device.
class DeviceLock {
  public:
    explicit DeviceLock(uint32_t d) : d_(d) {
        // SDL does not run the callback while this lock is held, so the voice list can change
        // without Mix seeing it half done.
        if (d_) SDL_LockAudioDevice(d_);
    }
    ~DeviceLock() {
        if (d_) SDL_UnlockAudioDevice(d_);
    }
    // A copy would unlock the device a second time.
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    uint32_t d_;
};

// Loudness from 0 to 1 at a moment of the tone. With the default tone (0.2 s), 0.03 s lies halfway
// through the decay and gives 0.85; 0.175 s lies halfway through the release and gives 0.35. A
// zero attack or decay skips its branch, so nothing divides by zero.
float Envelope(const AudioTone& t, double at, double length) {
    if (at < 0 || at >= length) return 0;
    double a = t.attack, d = t.decay, r = std::min<double>(t.release, length);
    double level;
    if (at < a)
        level = at / a;
    else if (at < a + d)
        level = 1.0 - (1.0 - t.sustain) * (at - a) / d;
    else
        level = t.sustain;
    // The release scales whatever level was reached, so a short tone still fades to zero even when
    // it ends during its attack or decay.
    if (at > length - r && r > 0) level *= (length - at) / r;
    return static_cast<float>(std::clamp(level, 0.0, 1.0));
}
}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "); playing silently");
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioCallback::Run;
    want.userdata = this;
    // The final 0 allows no changes to the format, so SDL converts if the hardware differs and Mix
    // can rely on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Debug::LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "); playing silently");
        return;
    }
    rate_ = have.freq;
    // SDL opens devices paused. Unpausing last means the callback first runs with rate_ already
    // set.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends the callback before voices_ is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Start(int voice, const std::string&, const AudioTone& tone, float volume, bool loop,
                            float offset) {
    if (!device_) return;
    DeviceLock lock(device_);
    // Reusing a voice number replaces the old voice instead of layering a second one.
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
    Voice v{voice, tone, volume, loop};
    v.t = std::max(0.f, offset);
    voices_.push_back(std::move(v));
}

void SdlAudioBackend::Stop(int voice) {
    if (!device_) return;
    DeviceLock lock(device_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    if (!device_) return;
    DeviceLock lock(device_);
    for (auto& v : voices_)
        if (v.id == voice) v.paused = paused;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (!device_) return;
    DeviceLock lock(device_);
    for (auto& v : voices_)
        if (v.id == voice) v.volume = volume;
}

float SdlAudioBackend::Sample(Voice& v) {
    const AudioTone& t = v.tone;
    double freq = t.frequency;
    float env;
    if (!t.notes.empty()) {
        double step = t.noteLength;
        // With four notes of 0.25 s, t = 0.6 selects index 2, 0.1 s into that note.
        auto index = static_cast<size_t>(v.t / step) % t.notes.size();
        freq = t.notes[index];
        env = freq > 0 ? Envelope(t, std::fmod(v.t, step), step) : 0.f;
    } else {
        env = Envelope(t, v.t, t.length);
    }
    float s = 0;
    if (freq > 0 && env > 0) {
        double p = v.phase;
        switch (t.wave) {
            case Wave::Sine:
                s = static_cast<float>(std::sin(2 * std::numbers::pi * p));
                break;
            case Wave::Square:
                s = p < 0.5 ? 0.6f : -0.6f;
                break;
            case Wave::Triangle:
                s = static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
                break;
            case Wave::Saw:
                s = static_cast<float>(2 * p - 1) * 0.7f;
                break;
            case Wave::Noise:
                s = v.noiseValue * 0.5f;
                break;
        }
        // Phase grows by the fraction of a period per sample: 441 Hz at 44100 Hz adds 0.01, so a
        // period takes 100 samples. It carries over between notes, which avoids a jump in the
        // waveform.
        double next = p + freq / rate_;
        if (next >= 1) {
            next -= std::floor(next);
            // Noise takes a new random value once per period, so frequency sets how coarse it
            // sounds. This xorshift needs a nonzero state, as zero would stay zero.
            v.noise ^= v.noise << 13;
            v.noise ^= v.noise >> 17;
            v.noise ^= v.noise << 5;
            v.noiseValue = static_cast<float>(v.noise) / 2147483648.f - 1.f;
        }
        v.phase = next;
    }
    v.t += 1.0 / rate_;
    // Subtracting the length, rather than resetting to zero, keeps the overshoot and so the rhythm
    // of the loop.
    if (v.loop && v.t >= t.length) v.t -= t.length;
    return s * env * t.volume * v.volume;
}

void SdlAudioBackend::Mix(float* out, int frames) {
    // SDL does not clear the buffer, and the voices are added on top of it.
    std::fill(out, out + frames, 0.f);
    for (auto& v : voices_) {
        if (v.paused) continue;
        for (int i = 0; i < frames; ++i) {
            // A one-shot may end partway through a buffer; the rest of its frames stay as they
            // are.
            if (!v.loop && v.t >= v.tone.length) break;
            out[i] += Sample(v);
        }
    }
    // Finished voices leave here by themselves, so a later Stop for the same number simply finds
    // nothing.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.t >= v.tone.length; });
    // Scaling leaves headroom: one full-level voice peaks at 0.6, while two in step reach 1.2 and
    // are clipped to 1.
    for (int i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i] * 0.6f, -1.f, 1.f);
}

}  // namespace eng
