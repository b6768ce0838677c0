#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays the manifest's tones through the SDL audio device, synthesized in the device's callback. Without a
// device it logs once and stays silent.
class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool hasDevice() const { return device_ != 0; }
    void Start(int voice, const std::string& id, const AudioTone& tone, float volume, bool loop,
               float offset) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;

  private:
    struct Voice {
        int id;
        AudioTone tone;
        float volume;
        bool loop;
        bool paused = false;
        double t = 0;      // seconds into the tone
        double phase = 0;  // 0..1 within the current period
        uint32_t noise = 0x9E3779B9u;
        float noiseValue = 0;
    };
    friend struct SdlAudioCallback;
    void Mix(float* out, int frames);
    float Sample(Voice& v);

    uint32_t device_ = 0;  // SDL_AudioDeviceID
    bool subsystem_ = false;
    int rate_ = 44100;
    std::vector<Voice> voices_;  // guarded by the device lock
};

}  // namespace eng
