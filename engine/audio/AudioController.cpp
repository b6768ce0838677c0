/*
 * Static entry points for sound and music that pass their calls to the engine's AudioModule. The
 * calls reach it through M(), which ties them to a controller object. Item and clip lookups read
 * the module's manifest instead of playing anything.
 */
#include "engine/audio/AudioController.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Debug.h"
#include "engine/core/Singleton.h"

namespace eng {

namespace {
// Instance() comes first so that a controller exists from the first call on; its OnDestroy is what
// silences the module at the end.
AudioModule& M() {
    AudioController::Instance();
    return AudioModule::Get();
}
}  // namespace

AudioController* AudioController::Instance() {
    return SingletonInstance<AudioController>("AudioController", true);
}

// The engine or the module may already be gone here, hence the checks instead of M(), which would
// also ask for a controller again.
void AudioController::OnDestroy() {
    if (Engine::Exists())
        if (auto* m = Engine::Get().GetModule<AudioModule>()) m->StopAll();
}

void AudioController::Play(const std::string& id, float volume) {
    M().Play(id, volume);
}
void AudioController::Stop(const std::string& id) {
    M().Stop(id);
}
void AudioController::StopAll() {
    M().StopAll();
}
bool AudioController::IsPlaying(const std::string& id) {
    return M().IsPlaying(id);
}
void AudioController::PlayMusic(const std::string& id, float volume, float delay, float startTime) {
    M().PlayMusic(id, volume, delay, startTime);
}
void AudioController::StopMusic() {
    M().StopMusic();
}
std::string AudioController::CurrentMusic() {
    return M().currentMusic();
}
void AudioController::PauseMusic(float) {
    M().PauseMusic();
}
void AudioController::UnpauseMusic() {
    M().UnpauseMusic();
}
bool AudioController::IsMusicPaused() {
    return M().IsMusicPaused();
}
void AudioController::PauseAll() {
    M().PauseAll();
}
void AudioController::UnpauseAll() {
    M().UnpauseAll();
}
bool AudioController::soundMuted() {
    return M().soundMuted();
}
void AudioController::set_soundMuted(bool muted) {
    M().set_soundMuted(muted);
}
bool AudioController::musicMuted() {
    return M().musicMuted();
}
void AudioController::set_musicMuted(bool muted) {
    M().set_musicMuted(muted);
}

// Points into the module's own manifest, so a change made through it alters the shared item; null
// for an unknown id.
AudioItem* AudioController::GetItem(const std::string& id) {
    auto& items = M().manifest().items;
    auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
}

// Returns a copy of the manifest's entry and reads no file. An unknown path yields nullopt, and
// its warning is keyed by the path so that repeated calls do not flood the log.
std::optional<AudioClip> AudioController::LoadClip(const std::string& path) {
    auto& clips = M().manifest().clips;
    auto it = clips.find(path);
    if (it != clips.end()) return it->second;
    if (M().FirstTime("clip " + path)) Debug::LogWarning("Audio: no clip \"" + path + "\" in audio.json");
    return std::nullopt;
}

void AudioController::PlayClip(const AudioClip& clip, float volume) {
    M().PlayClip(clip, volume);
}

}  // namespace eng
