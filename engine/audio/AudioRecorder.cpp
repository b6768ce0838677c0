/*
 * Logs back end calls as events instead of making sound. Start ties a voice number to its id, and
 * the later calls, which carry only the number, look the id up there.
 */
#include "engine/audio/AudioRecorder.h"

namespace eng {

void AudioRecorder::Add(Event e) {
    // At 16384 events the oldest 8192 go in one erase, so the cost of shifting is rare.
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back(std::move(e));
}

void AudioRecorder::Start(int voice, const std::string& id, const AudioTone&, float volume, bool loop,
                          float) {
    voices_[voice] = id;
    Add({Event::Kind::Start, id, volume, loop});
}

void AudioRecorder::Stop(int voice) {
    auto it = voices_.find(voice);
    // A number that was never started or has already stopped adds no event.
    if (it == voices_.end()) return;
    Add({Event::Kind::Stop, it->second});
    voices_.erase(it);
}

void AudioRecorder::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Add({paused ? Event::Kind::Pause : Event::Kind::Resume, it->second});
}

void AudioRecorder::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Add({Event::Kind::Volume, it->second, volume});
}

std::vector<std::string> AudioRecorder::played(bool audibleOnly) const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.kind == Event::Kind::Start && (!audibleOnly || e.volume > 0)) out.push_back(e.id);
    return out;
}

}  // namespace eng
