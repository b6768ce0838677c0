#pragma once
#include <string>

#include "engine/audio/AudioManifest.h"

namespace eng {

// Where the audio controller's voices sound. Voices are numbered by the controller; a finished one-shot
// voice may be stopped again harmlessly.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // `offset` seconds into the tone; `loop` repeats it until stopped.
    virtual void Start(int voice, const std::string& id, const AudioTone& tone, float volume, bool loop,
                       float offset) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace eng
