/*
 * Builds the table of sprite definitions from the sprites*.json files of a folder and answers
 * look-ups by name and atlas. Load passes each file to LoadText, which fills the shared sprites
 * and those of each atlas; a malformed sprite is logged and skipped, and the rest still load. Find
 * tries the atlas first, then the shared sprites, and finally a placeholder, so it has a
 * definition to return for any name. Gray copies and placeholders are made on first use and kept,
 * and Find hands out references into these tables.
 */
#include "engine/render/ArtManifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

namespace eng {

namespace {
using json = nlohmann::json;

// A string is read as hex and an array as components, with alpha 1 when only three are given: [1,
// 0.5, 0] becomes 1, 0.5, 0, 1. A component that is a text throws, which ReadSprites catches.
Color ReadColor(const json& j, Color fallback) {
    if (j.is_string()) return Color::FromHex(j.get<std::string>().c_str());
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        Color c{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                j.size() == 4 ? j[3].get<float>() : 1.f};
        return c;
    }
    return fallback;
}

Vector2 ReadSize(const json& j, Vector2 fallback) {
    if (j.is_array() && j.size() == 2) return {j[0].get<float>(), j[1].get<float>()};
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    return fallback;
}

// Throws json errors for malformed fields; the caller names the entry.
SpriteDef ReadSprite(const std::string& name, const json& j) {
    SpriteDef d;
    d.name = name;
    std::string shape = j.value("shape", "rounded-rect");
    if (shape == "rounded-rect" || shape == "rect")
        d.shape = SpriteDef::Shape::RoundedRect;
    else if (shape == "circle")
        d.shape = SpriteDef::Shape::Circle;
    else if (shape == "polygon")
        d.shape = SpriteDef::Shape::Polygon;
    else if (shape == "ring")
        d.shape = SpriteDef::Shape::Ring;
    else if (shape == "glyph")
        d.shape = SpriteDef::Shape::Glyph;
    else
        throw std::runtime_error("unknown shape \"" + shape + "\"");
    if (j.contains("color")) d.color = ReadColor(j["color"], d.color);
    if (j.contains("size")) d.size = ReadSize(j["size"], d.size);
    d.radius = j.value("radius", 0.f);
    d.thickness = j.value("thickness", d.thickness);
    if (j.contains("points")) {
        // at() throws for a point with fewer than two entries, so the sprite is refused.
        for (const auto& p : j["points"])
            d.points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
        if (d.points.size() < 3) throw std::runtime_error("a polygon needs at least 3 points");
    } else if (d.shape == SpriteDef::Shape::Polygon) {
        throw std::runtime_error("a polygon needs \"points\"");
    }
    d.glyph = j.value("glyph", "");
    if (d.shape == SpriteDef::Shape::Glyph && d.glyph.empty())
        throw std::runtime_error("a glyph needs \"glyph\"");
    d.weight = j.value("weight", "bold") == "regular" ? Font::Weight::Regular : Font::Weight::Bold;
    if (j.contains("outline")) {
        const auto& o = j["outline"];
        // An outline without a width gets 2; without an outline the SpriteDef default stays.
        d.outlineWidth = o.value("width", 2.f);
        if (o.contains("color")) d.outlineColor = ReadColor(o["color"], d.outlineColor);
    }
    return d;
}

void ReadSprites(const json& sprites, std::map<std::string, SpriteDef, std::less<>>& into,
                 const std::string& source) {
    if (!sprites.is_object()) {
        Debug::LogError("Art manifest " + source + ": \"sprites\" is not an object");
        return;
    }
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        try {
            if (into.count(it.key()))
                Debug::LogWarning("Art manifest " + source + ": sprite " + it.key() + " given twice");
            // The right side is evaluated first, so when ReadSprite throws no empty entry is made
            // and an earlier definition of that name stays. Otherwise the later one wins.
            into[it.key()] = ReadSprite(it.key(), it.value());
        } catch (const std::exception& e) {
            Debug::LogError("Art manifest " + source + ": sprite " + it.key() + ": " + e.what());
        }
    }
}

Color Gray(Color c) {
    // The weights add up to 1, so white stays white, while pure red gives 0.299 in each channel;
    // alpha is kept.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}
}  // namespace

void ArtManifest::Load(const std::filesystem::path& artDir) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(artDir, ec)) {
        std::string n = e.path().filename().string();
        if (e.is_regular_file() && n.rfind("sprites", 0) == 0 && e.path().extension() == ".json")
            files.push_back(e.path());
    }
    if (files.empty()) {
        Debug::LogError("Art manifest not found: " + (artDir / "sprites.json").string() +
                        "; every sprite draws as a placeholder");
        return;
    }
    // Directory order is unspecified, and a later file overrides an earlier one. Sorting fixes the
    // result: sprites-ui.json comes before sprites.json, since '-' sorts before '.', so the latter
    // wins for a name given in both.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        LoadText(ss.str(), f.filename().string());
    }
}

void ArtManifest::LoadText(const std::string& text, const std::string& source) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Art manifest " + source + " is not valid JSON; its sprites draw as placeholders");
        return;
    }
    if (j.contains("sprites")) ReadSprites(j["sprites"], sprites_, source);
    if (j.contains("atlases") && j["atlases"].is_object()) {
        for (auto it = j["atlases"].begin(); it != j["atlases"].end(); ++it) {
            // This creates the atlas if it is new, even when its entry then turns out not to be an
            // object.
            Atlas& a = atlases_[it.key()];
            if (!it.value().is_object()) {
                Debug::LogError("Art manifest " + source + ": atlas " + it.key() + " is not an object");
                continue;
            }
            a.grayscale = it.value().value("grayscale", a.grayscale);
            if (it.value().contains("sprites")) ReadSprites(it.value()["sprites"], a.sprites, source);
            a.derived.clear();
        }
    }
}

void ArtManifest::Add(SpriteDef def, std::string_view atlas) {
    // Taken before the move, which carries def.name away.
    std::string name = def.name;
    if (atlas.empty()) {
        sprites_[name] = std::move(def);
    } else {
        auto& a = atlases_[std::string(atlas)];
        a.sprites[name] = std::move(def);
        a.derived.clear();
    }
}

bool ArtManifest::Has(std::string_view name, std::string_view atlas) const {
    if (!atlas.empty())
        if (auto a = atlases_.find(atlas); a != atlases_.end() && a->second.sprites.count(name)) return true;
    return sprites_.find(name) != sprites_.end();
}

// An atlas's own sprite is returned with its colours untouched even when the atlas is grayscale;
// only shared sprites seen through it are turned gray. LoadText and Add clear the gray copies of
// an atlas they change, so a reference to one must not be held across those calls.
const SpriteDef& ArtManifest::Find(std::string_view name, std::string_view atlas) const {
    const Atlas* a = nullptr;
    if (!atlas.empty())
        if (auto it = atlases_.find(atlas); it != atlases_.end()) a = &it->second;
    if (a)
        if (auto it = a->sprites.find(name); it != a->sprites.end()) return it->second;
    auto it = sprites_.find(name);
    if (it != sprites_.end()) {
        if (!a || !a->grayscale) return it->second;
        auto d = a->derived.find(name);
        if (d == a->derived.end()) {
            SpriteDef g = it->second;
            g.color = Gray(g.color);
            g.outlineColor = Gray(g.outlineColor);
            d = a->derived.emplace(std::string(name), std::move(g)).first;
        }
        return d->second;
    }
    // Placeholders are keyed by name alone, so a missing sprite is logged once, whichever atlas
    // asks first.
    auto m = missing_.find(name);
    if (m == missing_.end()) {
        Debug::LogWarning("Sprite not in the art manifest: " + std::string(name) +
                          (atlas.empty() ? std::string() : " (atlas " + std::string(atlas) + ")"));
        SpriteDef d;
        d.name = std::string(name);
        d.shape = SpriteDef::Shape::RoundedRect;
        d.color = {1, 0, 1, 1};
        d.missing = true;
        m = missing_.emplace(std::string(name), std::move(d)).first;
    }
    return m->second;
}

}  // namespace eng
