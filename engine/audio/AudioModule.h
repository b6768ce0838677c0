#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioManifest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

class AudioRecorder;

// The sound state of the run: the manifest, the voices playing and the back end they sound on. Voices run
// on unscaled time, so sound goes on while the game is paused. Game code talks to AudioController.
class AudioModule : public EngineModule {
  public:
    // Headless runs get the recorder, a window the SDL back end.
    explicit AudioModule(const EngineConfig& config);
    ~AudioModule() override;
    static AudioModule& Get();
    static void Install(Engine& engine);

    void AnimationPhase(float dt, float unscaledDt) override;

    void set_backend(std::unique_ptr<AudioBackend> backend);
    // The back end when it is the recorder, else null.
    AudioRecorder* recorder() const;
    AudioManifest& manifest() { return manifest_; }

    void Play(const std::string& id, float volume);
    void PlayClip(const AudioClip& clip, float volume);
    void Stop(const std::string& id);
    void StopAll();
    bool IsPlaying(const std::string& id) const;
    void PlayMusic(const std::string& id, float volume, float delay, float startTime);
    void StopMusic();
    const std::string& currentMusic() const { return currentMusic_; }
    void PauseMusic();
    void UnpauseMusic();
    bool IsMusicPaused() const { return musicPaused_; }
    void PauseAll();
    void UnpauseAll();
    bool paused() const { return paused_; }
    void set_soundMuted(bool muted);
    bool soundMuted() const { return soundMuted_; }
    void set_musicMuted(bool muted);
    bool musicMuted() const { return musicMuted_; }
    // True the first time a key is asked: for messages logged once per run.
    bool FirstTime(const std::string& key) { return warned_.insert(key).second; }

  private:
    struct Voice {
        int id;
        std::string name;
        AudioTone tone;
        float volume;
        bool music;
        bool loop;
        float delay;      // before it starts sounding
        float offset;     // start time into the tone
        float remaining;  // one-shots: seconds left
        bool started = false;
    };
    void Begin(Voice& v);
    void End(size_t index);
    float Effective(const Voice& v) const;
    bool Held(const Voice& v) const { return paused_ || (v.music && musicPaused_); }
    void Warn(const std::string& what);

    AudioManifest manifest_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    int nextVoice_ = 1;
    std::string currentMusic_;
    bool musicPaused_ = false, paused_ = false, soundMuted_ = false, musicMuted_ = false;
    std::set<std::string> warned_;
};

}  // namespace eng
