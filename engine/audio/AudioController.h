#pragma once
#include <optional>
#include <string>

#include "engine/audio/AudioManifest.h"
#include "engine/core/Component.h"

namespace eng {

// The audio toolkit's controller object: named sound items and music tracks from assets/audio.json,
// played, stopped, paused and muted by id. Instance() is the one object named "AudioController", kept across
// scene loads; the static calls reach it (making it when needed). Destroying the object stops every sound;
// the next call brings a new one. A missing id is logged once and plays a placeholder tone.
class AudioController : public Component {
  public:
    static AudioController* Instance();

    static void Play(const std::string& id, float volume = 1);
    static void Stop(const std::string& id);
    static void StopAll();
    // True while a sound item or the music of that id sounds (or waits for its delay).
    static bool IsPlaying(const std::string& id);

    // One music track at a time; a new one replaces the current. `startTime` seconds into the track.
    static void PlayMusic(const std::string& id, float volume = 1, float delay = 0, float startTime = 0);
    static void StopMusic();
    static std::string CurrentMusic();
    static void PauseMusic(float fadeOut = 0);
    static void UnpauseMusic();
    static bool IsMusicPaused();

    static void PauseAll();
    static void UnpauseAll();

    // Sound items and music mute apart; a muted voice goes on silently and is heard again when unmuted.
    static bool soundMuted();
    static void set_soundMuted(bool muted);
    static bool musicMuted();
    static void set_musicMuted(bool muted);

    // An item of the manifest (its clips may be replaced at run time); null when unknown.
    static AudioItem* GetItem(const std::string& id);
    // A clip resource by path ("Sound/GoldSound/gold1"); missing: logged once, nullopt.
    static std::optional<AudioClip> LoadClip(const std::string& path);
    static void PlayClip(const AudioClip& clip, float volume = 1);

    void OnDestroy() override;
};

}  // namespace eng
