#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// The silent back end of tests and headless runs: remembers what was played, in order. A long run keeps
// only the newest kMaxEvents or so: past that the oldest half is dropped, so memory stays flat.
class AudioRecorder : public AudioBackend {
  public:
    struct Event {
        enum class Kind { Start, Stop, Pause, Resume, Volume } kind;
        std::string id;
        float volume = 1;
        bool loop = false;
    };

    void Start(int voice, const std::string& id, const AudioTone& tone, float volume, bool loop,
               float offset) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;

    const std::vector<Event>& events() const { return events_; }
    // Ids started, in order; `audibleOnly` leaves out those started at volume 0 (muted).
    std::vector<std::string> played(bool audibleOnly = false) const;
    void Clear() { events_.clear(); }
    static constexpr size_t kMaxEvents = 16384;

  private:
    void Add(Event e);
    std::vector<Event> events_;
    std::map<int, std::string> voices_;
};

}  // namespace eng
