/*
 * Turns audio manifest JSON into three lookup tables: one-shot items, looping music and loose
 * clips. LoadFile reads the whole file and hands its text to LoadText, which walks the three
 * sections with one shared lambda. Each entry goes through ReadTone, which uses ReadNumber for its
 * range checks, and only a tone that passes is stored. Errors travel upward as text in a string,
 * and LoadText adds the source, section and id before logging.
 */
#include "engine/audio/AudioManifest.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

namespace eng {

namespace {

using nlohmann::json;

// An absent key counts as success and leaves `out` untouched, so the defaults in AudioTone stand.
// On failure `out` is also unchanged and `err` holds the message.
bool ReadNumber(const json& j, const char* key, float& out, float lo, float hi, std::string& err) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    // The type test has to come first, because get<double>() throws on a value that is not a
    // number.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < lo ||
        it->get<double>() > hi) {
        err = std::string("\"") + key + "\" must be a number from " + std::to_string(lo) + " to " +
              std::to_string(hi);
        return false;
    }
    out = it->get<float>();
    return true;
}

// Fills `t` field by field, so after a failure it may be half written and the caller must drop it.
// `err` is worded to follow the entry's id, as in: items "x" has no "length".
bool ReadTone(const json& j, bool isMusic, AudioTone& t, std::string& err) {
    if (!j.is_object()) {
        err = "is not an object";
        return false;
    }
    if (auto w = j.find("wave"); w != j.end()) {
        std::string s = w->is_string() ? w->get<std::string>() : "";
        if (s == "sine")
            t.wave = Wave::Sine;
        else if (s == "square")
            t.wave = Wave::Square;
        else if (s == "triangle")
            t.wave = Wave::Triangle;
        else if (s == "saw")
            t.wave = Wave::Saw;
        else if (s == "noise")
            t.wave = Wave::Noise;
        else {
            err = "\"wave\" must be sine, square, triangle, saw or noise";
            return false;
        }
    }
    if (!ReadNumber(j, "frequency", t.frequency, 1, 20000, err) ||
        !ReadNumber(j, "volume", t.volume, 0, 1, err))
        return false;
    // Envelope values may sit in a nested "envelope" object or directly beside the other keys.
    // Once the nested object exists, it alone is read for these four.
    const json* env = &j;
    if (auto e = j.find("envelope"); e != j.end()) {
        if (!e->is_object()) {
            err = "\"envelope\" is not an object";
            return false;
        }
        env = &*e;
    }
    if (!ReadNumber(*env, "attack", t.attack, 0, 10, err) ||
        !ReadNumber(*env, "decay", t.decay, 0, 10, err) ||
        !ReadNumber(*env, "sustain", t.sustain, 0, 1, err) ||
        !ReadNumber(*env, "release", t.release, 0, 10, err))
        return false;
    if (isMusic) {
        auto n = j.find("notes");
        if (n == j.end() || !n->is_array() || n->empty()) {
            err = "\"notes\" must be a list of frequencies";
            return false;
        }
        for (auto& v : *n) {
            // Zero is accepted here, unlike for "frequency", because a 0 in the list is a rest.
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 20000) {
                err = "\"notes\" holds something that is not a frequency";
                return false;
            }
            t.notes.push_back(v.get<float>());
        }
        if (!ReadNumber(j, "noteLength", t.noteLength, 0.01f, 10, err)) return false;
        // One pass of the line is derived, not read: 8 notes of 0.25 s give 2 s. A "length" key in
        // a music entry is ignored.
        t.length = t.noteLength * static_cast<float>(t.notes.size());
    } else {
        // A one-shot must state its length, since ReadNumber alone would quietly keep the default
        // for a missing key.
        if (!j.contains("length")) {
            err = "has no \"length\"";
            return false;
        }
        if (!ReadNumber(j, "length", t.length, 0.001f, 600, err)) return false;
    }
    return true;
}

}  // namespace

AudioTone AudioManifest::Placeholder() {
    AudioTone t;
    t.frequency = 880;
    t.length = 0.1f;
    t.volume = 0.2f;
    return t;
}

bool AudioManifest::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Audio: cannot read " + file.string() + "; every sound plays as a placeholder");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), file.string());
}

// The tables are emptied before parsing, so a failed load leaves them empty instead of keeping
// earlier entries. False means something was rejected, yet the good entries are still stored.
bool AudioManifest::LoadText(const std::string& text, const std::string& source) {
    items.clear();
    music.clear();
    clips.clear();
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // below.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Audio: " + source + " is not a JSON object; every sound plays as a placeholder");
        return false;
    }
    bool ok = true;
    auto section = [&](const char* name, bool isMusic, auto&& store) {
        auto s = j.find(name);
        // A missing section is allowed and does not make the result false.
        if (s == j.end()) return;
        if (!s->is_object()) {
            Debug::LogError("Audio: " + source + ": \"" + name + "\" is not an object");
            ok = false;
            return;
        }
        for (auto it = s->begin(); it != s->end(); ++it) {
            AudioTone tone;
            std::string err;
            if (!ReadTone(it.value(), isMusic, tone, err)) {
                Debug::LogError("Audio: " + source + ": " + name + " \"" + it.key() + "\" " + err);
                ok = false;
                continue;
            }
            // A category that is absent or not a string falls back to SFX without an error.
            std::string category = "SFX";
            if (auto c = it->find("category"); c != it->end() && c->is_string())
                category = c->get<std::string>();
            store(it.key(), tone, category);
        }
    };
    section("items", false, [&](const std::string& id, const AudioTone& t, const std::string& category) {
        items[id] = AudioItem{id, category, {AudioClip{id, t}}};
    });
    section("music", true,
            [&](const std::string& id, const AudioTone& t, const std::string&) { music[id] = t; });
    section("clips", false, [&](const std::string& id, const AudioTone& t, const std::string&) {
        clips[id] = AudioClip{id, t};
    });
    return ok;
}

}  // namespace eng
