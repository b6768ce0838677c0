/*
 * Turns the JSON manifests for skeletons and animators into shared, read-only records that are
 * looked up by name. LoadDir reads the files, Parse checks that the root is an object, and
 * ReadClip checks each clip for both kinds of manifest. An error costs only the smallest piece
 * that holds it: a bad clip is dropped from its skeleton or animator, a bad entry from its file,
 * and an unreadable file leaves the others to load. The maps hold shared pointers, so a player
 * keeps its record after a reload has replaced it.
 */
#include "engine/anim/AnimationLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"

namespace eng {

namespace {

using nlohmann::json;

// Fills clip field by field, so after a false return it may be half written and the caller must
// drop it. err is worded as the end of a sentence, since the callers put the file, entry and clip
// name in front of it.
bool ReadClip(const std::string& name, const json& j, AnimationClipData& clip, std::string& err) {
    clip.name = name;
    if (!j.is_object()) {
        err = "is not an object";
        return false;
    }
    auto d = j.find("duration");
    // The tests depend on their order: get<double>() throws on a value that is not a number, so
    // is_number() has to come first.
    if (d == j.end() || !d->is_number() || !std::isfinite(d->get<double>()) || d->get<double>() < 0) {
        err = "needs a \"duration\" of 0 or more seconds";
        return false;
    }
    clip.duration = d->get<float>();
    if (auto l = j.find("loop"); l != j.end()) {
        if (!l->is_boolean()) {
            err = "\"loop\" must be true or false";
            return false;
        }
        clip.loop = l->get<bool>();
    }
    // A sprite that is not a string is skipped without an error, unlike a bad "loop" or "events",
    // which rejects the clip.
    if (auto s = j.find("sprite"); s != j.end() && s->is_string()) clip.sprite = s->get<std::string>();
    if (auto e = j.find("events"); e != j.end()) {
        if (!e->is_array()) {
            err = "\"events\" must be a list";
            return false;
        }
        for (auto& ev : *e) {
            // contains() must come before ev["time"], because operator[] on a const json object
            // needs the key to exist. One bad event rejects the whole clip.
            if (!ev.is_object() || !ev.contains("time") || !ev["time"].is_number() || !ev.contains("name") ||
                !ev["name"].is_string() || ev["time"].get<double>() < 0 ||
                ev["time"].get<double>() > clip.duration) {
                err = "has an event without a \"name\" or a \"time\" within the duration";
                return false;
            }
            clip.events.push_back({ev["time"].get<float>(), ev["name"].get<std::string>()});
        }
        // The players fire events in list order, so the list has to be in time order; the stable
        // sort keeps events with equal times in the order of the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
    }
    return true;
}

std::optional<json> Parse(const std::string& text, const std::string& source) {
    // With exceptions switched off, a syntax error comes back as a discarded value.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Animation: " + source +
                        " is not a JSON object; its animations play as placeholders");
        return std::nullopt;
    }
    return j;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Animation: cannot read " + file.string() + "; its animations play as placeholders");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// skeletons.json goes first because LoadSkeletons clears the map, while the files after it only
// add to it.
void AnimationLibrary::LoadDir(const std::filesystem::path& artDir) {
    if (auto t = ReadFile(artDir / "skeletons.json")) LoadSkeletons(*t, (artDir / "skeletons.json").string());
    // Each part of the game may keep its skeletons in a skeletons_<part>.json of its own.
    std::vector<std::filesystem::path> more;
    // With an error code, a directory that cannot be opened gives an empty walk instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(artDir, ec)) {
        std::string n = e.path().filename().string();
        if (e.is_regular_file() && n.rfind("skeletons", 0) == 0 && n != "skeletons.json" &&
            e.path().extension() == ".json")
            more.push_back(e.path());
    }
    // Directory order is unspecified and a later file replaces entries of the same name, so
    // sorting fixes the winner: a name in both skeletons_a.json and skeletons_b.json comes from
    // the second.
    std::sort(more.begin(), more.end());
    for (const auto& f : more)
        if (auto t = ReadFile(f)) AddSkeletons(*t, f.string());
    if (auto t = ReadFile(artDir / "animators.json")) LoadAnimators(*t, (artDir / "animators.json").string());
}

// Clears before parsing, so text that does not parse leaves no skeletons rather than the earlier
// ones.
void AnimationLibrary::LoadSkeletons(const std::string& text, const std::string& source) {
    skeletons_.clear();
    AddSkeletons(text, source);
}

void AnimationLibrary::AddSkeletons(const std::string& text, const std::string& source) {
    auto j = Parse(text, source);
    if (!j) return;
    for (auto it = j->begin(); it != j->end(); ++it) {
        auto data = std::make_shared<SkeletonData>();
        data->name = it.key();
        const json& s = it.value();
        auto anims = s.is_object() ? s.find("animations") : s.end();
        if (!s.is_object() || anims == s.end() || !anims->is_object()) {
            Debug::LogError("Animation: " + source + ": skeleton \"" + it.key() + "\" has no \"animations\"");
            // A skeleton of the same name from an earlier manifest stays in place, as the map is
            // written only at the end of the loop body.
            continue;
        }
        if (auto sp = s.find("sprite"); sp != s.end() && sp->is_string())
            data->sprite = sp->get<std::string>();
        for (auto a = anims->begin(); a != anims->end(); ++a) {
            AnimationClipData clip;
            std::string err;
            if (!ReadClip(a.key(), a.value(), clip, err)) {
                Debug::LogError("Animation: " + source + ": skeleton \"" + it.key() + "\" animation \"" +
                                a.key() + "\" " + err);
                // Only this clip is lost; the skeleton is stored even when no clip is left.
                continue;
            }
            data->animations[a.key()] = std::move(clip);
        }
        skeletons_[it.key()] = std::move(data);
    }
}

void AnimationLibrary::LoadAnimators(const std::string& text, const std::string& source) {
    animators_.clear();
    auto j = Parse(text, source);
    if (!j) return;
    for (auto it = j->begin(); it != j->end(); ++it) {
        auto data = std::make_shared<AnimatorData>();
        data->name = it.key();
        const json& s = it.value();
        std::string where = source + ": animator \"" + it.key() + "\"";
        auto clips = s.is_object() ? s.find("clips") : s.end();
        if (!s.is_object() || clips == s.end() || !clips->is_object()) {
            Debug::LogError("Animation: " + where + " has no \"clips\"");
            continue;
        }
        for (auto c = clips->begin(); c != clips->end(); ++c) {
            AnimationClipData clip;
            std::string err;
            if (!ReadClip(c.key(), c.value(), clip, err)) {
                Debug::LogError("Animation: " + where + " clip \"" + c.key() + "\" " + err);
                continue;
            }
            data->clips[c.key()] = std::move(clip);
        }
        if (auto t = s.find("triggers"); t != s.end() && t->is_object())
            for (auto tr = t->begin(); tr != t->end(); ++tr) {
                // Only the type is checked here. A trigger that names an unknown clip is kept, and
                // Animator::PlayClip reports it when the trigger is set.
                if (!tr->is_string()) {
                    Debug::LogError("Animation: " + where + " trigger \"" + tr.key() +
                                    "\" does not name a clip");
                    continue;
                }
                data->triggers[tr.key()] = tr->get<std::string>();
            }
        if (auto d = s.find("default"); d != s.end() && d->is_string())
            data->defaultClip = d->get<std::string>();
        animators_[it.key()] = std::move(data);
    }
}

// Null means an unknown name; AnimationState then plays placeholders for a skeleton it does not
// have.
std::shared_ptr<const SkeletonData> AnimationLibrary::FindSkeleton(const std::string& name) const {
    auto it = skeletons_.find(name);
    return it == skeletons_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorData> AnimationLibrary::FindAnimator(const std::string& name) const {
    auto it = animators_.find(name);
    return it == animators_.end() ? nullptr : it->second;
}

}  // namespace eng
