/*
 * Keeps the list of live voices and drives an interchangeable back end by voice number. Play,
 * PlayClip and PlayMusic add a voice, Begin makes it sound, and AnimationPhase later counts down
 * delays and remaining time until End removes it. Mute and pause flags live here, so a voice that
 * starts or moves to a new back end gets the current state through Begin. A delayed voice is in
 * the list but unknown to the back end, which is why calls to the back end first check `started`.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Debug.h"

namespace eng {

AudioModule::AudioModule(const EngineConfig& config) {
    if (config.headless)
        backend_ = std::make_unique<AudioRecorder>();
    else
        backend_ = std::make_unique<SdlAudioBackend>();
    // The result is not needed: with empty tables each lookup misses and plays the placeholder.
    if (!config.assetsDir.empty()) manifest_.LoadFile(config.assetsDir / "audio.json");
}

AudioModule::~AudioModule() = default;

// Calling this again is harmless, as an existing module is kept.
void AudioModule::Install(Engine& engine) {
    if (!engine.GetModule<AudioModule>()) engine.AddModule<AudioModule>(engine.config());
}

AudioModule& AudioModule::Get() {
    Engine& e = Engine::Get();
    if (auto* m = e.GetModule<AudioModule>()) return *m;
    return *e.AddModule<AudioModule>(e.config());
}

void AudioModule::set_backend(std::unique_ptr<AudioBackend> backend) {
    // Sounding voices are stopped on the old back end before it is destroyed, then begun on the
    // new one under the same ids. Voices still waiting for their delay are left for
    // AnimationPhase.
    for (auto& v : voices_)
        if (v.started) backend_->Stop(v.id);
    backend_ = std::move(backend);
    for (auto& v : voices_)
        if (v.started) {
            v.started = false;
            Begin(v);
        }
}

AudioRecorder* AudioModule::recorder() const {
    return dynamic_cast<AudioRecorder*>(backend_.get());
}

void AudioModule::Warn(const std::string& what) {
    // The whole message is the key, so each missing id is reported once, not just the first one.
    if (FirstTime(what)) Debug::LogWarning("Audio: " + what + "; playing a placeholder");
}

// Muting only changes the volume sent out. v.volume keeps the requested level, so unmuting can
// restore it.
float AudioModule::Effective(const Voice& v) const {
    return (v.music ? musicMuted_ : soundMuted_) ? 0.f : v.volume;
}

void AudioModule::Begin(Voice& v) {
    backend_->Start(v.id, v.name, v.tone, Effective(v), v.loop, v.offset);
    // Start has no paused argument, so a voice begun during a pause must be held right after it.
    if (Held(v)) backend_->SetPaused(v.id, true);
    v.started = true;
}

// Erasing shifts the later voices down, so loops that call this run from the highest index to the
// lowest.
void AudioModule::End(size_t index) {
    if (voices_[index].started) backend_->Stop(voices_[index].id);
    voices_.erase(voices_.begin() + static_cast<long>(index));
}

void AudioModule::Play(const std::string& id, float volume) {
    AudioTone tone;
    auto it = manifest_.items.find(id);
    if (it != manifest_.items.end() && !it->second.subItems.empty()) {
        tone = it->second.subItems.front().tone;
    } else {
        Warn("no item \"" + id + "\" in audio.json");
        tone = AudioManifest::Placeholder();
    }
    // Voice numbers are not reused, so two plays of the same id are separate voices. The last
    // value is the time left, which AnimationPhase counts down.
    Voice v{nextVoice_++, id, tone, volume, false, false, 0, 0, tone.length};
    Begin(v);
    voices_.push_back(std::move(v));
}

void AudioModule::PlayClip(const AudioClip& clip, float volume) {
    Voice v{nextVoice_++, clip.name, clip.tone, volume, false, false, 0, 0, clip.tone.length};
    Begin(v);
    voices_.push_back(std::move(v));
}

void AudioModule::Stop(const std::string& id) {
    // Several voices can share an id, and all of them end here, music included.
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].name == id) End(i);
    if (currentMusic_ == id) currentMusic_.clear();
}

void AudioModule::StopAll() {
    while (!voices_.empty())
        End(voices_.size() - 1);
    currentMusic_.clear();
}

bool AudioModule::IsPlaying(const std::string& id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == id; });
}

void AudioModule::PlayMusic(const std::string& id, float volume, float delay, float startTime) {
    StopMusic();
    AudioTone tone;
    auto it = manifest_.music.find(id);
    if (it != manifest_.music.end()) {
        tone = it->second;
    } else {
        Warn("no music \"" + id + "\" in audio.json");
        tone = AudioManifest::Placeholder();
        // One audible note and three rests, at the default 0.25 s each, make a beep that repeats
        // every second.
        tone.notes = {440, 0, 0, 0};
        tone.length = tone.noteLength * 4;
    }
    // A start time past the end wraps round: 5 s into a 2 s track begins at 1 s. A negative one
    // counts as 0.
    float offset = tone.length > 0 ? std::fmod(std::max(0.f, startTime), tone.length) : 0.f;
    Voice v{nextVoice_++, id, tone, volume, true, true, std::max(0.f, delay), offset, 0};
    musicPaused_ = false;
    currentMusic_ = id;
    // With a delay, the voice is only listed here and AnimationPhase begins it later.
    if (v.delay <= 0) Begin(v);
    voices_.push_back(std::move(v));
}

void AudioModule::StopMusic() {
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].music) End(i);
    currentMusic_.clear();
    musicPaused_ = false;
}

void AudioModule::PauseMusic() {
    if (musicPaused_) return;
    musicPaused_ = true;
    for (auto& v : voices_)
        if (v.music && v.started && !paused_) backend_->SetPaused(v.id, true);
}

void AudioModule::UnpauseMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    for (auto& v : voices_)
        if (v.music && v.started && !paused_) backend_->SetPaused(v.id, false);
}

void AudioModule::PauseAll() {
    if (paused_) return;
    paused_ = true;
    for (auto& v : voices_)
        if (v.started && !(v.music && musicPaused_)) backend_->SetPaused(v.id, true);
}

void AudioModule::UnpauseAll() {
    if (!paused_) return;
    paused_ = false;
    for (auto& v : voices_)
        if (v.started && !(v.music && musicPaused_)) backend_->SetPaused(v.id, false);
}

void AudioModule::set_soundMuted(bool muted) {
    if (soundMuted_ == muted) return;
    soundMuted_ = muted;
    for (auto& v : voices_)
        if (!v.music && v.started) backend_->SetVolume(v.id, Effective(v));
}

void AudioModule::set_musicMuted(bool muted) {
    if (musicMuted_ == muted) return;
    musicMuted_ = muted;
    for (auto& v : voices_)
        if (v.music && v.started) backend_->SetVolume(v.id, Effective(v));
}

void AudioModule::AnimationPhase(float, float unscaledDt) {
    // Runs backwards because End erases from the list. Held voices are skipped, so neither their
    // delay nor their remaining time runs down.
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        if (Held(v)) continue;
        if (!v.started) {
            // A delay of 0.5 s with steps of 0.2 s goes 0.3, 0.1, -0.1, so the voice begins on the
            // third call.
            v.delay -= unscaledDt;
            if (v.delay <= 0) Begin(v);
            continue;
        }
        if (v.loop) continue;
        v.remaining -= unscaledDt;
        // `v` dangles once End has erased it, so it must not be used after this.
        if (v.remaining <= 0) End(i);
    }
}

}  // namespace eng
