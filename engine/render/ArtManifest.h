#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"

namespace eng {

// One sprite of the art manifest: a shape with its colour and native size.
struct SpriteDef {
    enum class Shape { RoundedRect, Circle, Polygon, Ring, Glyph };
    std::string name;
    Shape shape = Shape::RoundedRect;
    Color color = Color::white();
    Vector2 size{64, 64};
    float radius = 0;             // rounded-rect corners, in units of `size`
    float thickness = 8;          // ring width, in units of `size`
    std::vector<Vector2> points;  // polygon corners in -0.5..0.5 of `size`, in order
    std::string glyph;            // glyph: UTF-8 text drawn to fit the size
    Font::Weight weight = Font::Weight::Bold;
    float outlineWidth = 0;  // an edge of another colour around the shape
    Color outlineColor = Color::black();
    bool missing = false;  // the placeholder of a name the manifest lacks
};

// Sprite names -> shapes, from assets/art/sprites.json and any assets/art/sprites.*.json beside it:
//   { "atlases": { "Black": { "grayscale": true } },
//     "sprites": { "ball": { "shape": "circle", "color": "#FFFFFF", "size": [24, 24] }, ... } }
// An atlas may carry "sprites" of its own that override the common ones. Shapes: "rounded-rect" (radius),
// "circle", "polygon" (points), "ring" (thickness), "glyph" (glyph, weight); any of them "outline":
// { "color", "width" }.
class ArtManifest {
  public:
    // Reads every manifest file of the folder; a broken file or entry is logged (naming it) and skipped.
    void Load(const std::filesystem::path& artDir);
    // Adds entries from JSON text (`source` names it in messages).
    void LoadText(const std::string& json, const std::string& source);
    void Add(SpriteDef def, std::string_view atlas = {});

    bool Has(std::string_view name, std::string_view atlas = {}) const;
    // The sprite, or a magenta square (logged once per name) when the manifest lacks it.
    const SpriteDef& Find(std::string_view name, std::string_view atlas = {}) const;
    size_t size() const { return sprites_.size(); }

  private:
    struct Atlas {
        bool grayscale = false;
        std::map<std::string, SpriteDef, std::less<>> sprites;
        mutable std::map<std::string, SpriteDef, std::less<>> derived;  // grayscale copies
    };
    std::map<std::string, SpriteDef, std::less<>> sprites_;
    std::map<std::string, Atlas, std::less<>> atlases_;
    mutable std::map<std::string, SpriteDef, std::less<>> missing_;
};

}  // namespace eng
