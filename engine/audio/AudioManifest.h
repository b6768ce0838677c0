#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A synthesized sound: one tone with an envelope, or (music) a looping line of notes.
struct AudioTone {
    Wave wave = Wave::Sine;
    float frequency = 440;  // Hz
    float length = 0.2f;    // seconds; music: the length of one pass of its notes
    float volume = 0.5f;
    // Envelope in seconds (sustain is a level 0..1); for music it shapes each note.
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.05f;
    std::vector<float> notes;  // music only: Hz per step, 0 for a rest
    float noteLength = 0.25f;
};

// A sound that can be played once by itself (a resource such as "Sound/GoldSound/gold1").
struct AudioClip {
    std::string name;
    AudioTone tone;
    float length() const { return tone.length; }
};

// A named audio item of the controller: the clip(s) it plays (the first one) and its category.
struct AudioItem {
    std::string id;
    std::string category = "SFX";
    std::vector<AudioClip> subItems;
};

// assets/audio.json: "items" (sound id -> tone), "music" (music id -> notes), "clips" (path -> tone).
// A bad entry is logged with its id and left out: it then plays as a placeholder.
class AudioManifest {
  public:
    bool LoadFile(const std::filesystem::path& file);
    bool LoadText(const std::string& text, const std::string& source);

    std::map<std::string, AudioItem> items;
    std::map<std::string, AudioTone> music;
    std::map<std::string, AudioClip> clips;

    static AudioTone Placeholder();
};

}  // namespace eng
