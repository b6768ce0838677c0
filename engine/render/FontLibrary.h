#pragma once
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

struct _TTF_Font;

namespace eng {

// The system fonts (DejaVu Sans for Latin, Nanum Gothic for Hangul) through SDL_ttf: text measured and
// rasterized in UTF-8, each character from the first face that has it.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file of a script and weight, or an empty path (the error names what was looked for).
    static std::filesystem::path FindFontFile(bool hangul, Font::Weight weight, std::string* error = nullptr);
    // False when no font file could be opened; text is then measured roughly and drawn as boxes.
    bool available();

    // Size of a text block drawn with `style`, in the style's units.
    Vector2 Measure(std::string_view utf8, const TextStyle& style);

    // A white raster of the text at `px` pixels a unit of style.size (outline: the outline's raster).
    struct Raster {
        std::shared_ptr<const Image> image;
        float scale = 1;  // raster pixels per style unit
    };
    Raster Rasterize(std::string_view utf8, const TextStyle& style, float pixelsPerUnit, bool outline);

    // A white raster of a glyph cut to its inked pixels (sprites drawn as a character).
    Raster RasterizeGlyph(std::string_view utf8, Font::Weight weight, float pixelHeight);

    // Between frames, once a frame: drops rasters not used for a while and closes the fonts used longest
    // ago beyond kMaxOpenFonts. No font is closed during a frame, so none is closed while in use.
    void EndFrame();

    static constexpr size_t kMaxOpenFonts = 96;
    size_t openFonts() const { return open_.size(); }

  private:
    struct Face;
    struct Line;
    struct Layout;
    _TTF_Font* Open(int script, Font::Weight w, int px, int outlinePx);
    std::shared_ptr<Layout> LayoutText(std::string_view utf8, Font::Weight w, int px, int maxWidthPx,
                                       int lineSpacingPx, int outlinePx);
    std::shared_ptr<const Image> Draw(const Layout& layout, TextAlignment align, Font::Weight w, int px,
                                      int outlinePx, bool outline);
    static int SnapPixels(float px);

    bool inited_ = false;
    bool tried_ = false;
    bool ok_ = false;
    std::filesystem::path files_[2][2];  // [hangul][bold]
    struct CloseFont {
        void operator()(_TTF_Font* f) const;
    };
    struct OpenFont {
        std::unique_ptr<_TTF_Font, CloseFont> font;
        uint64_t lastUsed = 0;
    };
    std::map<std::tuple<int, int, int, int>, OpenFont> open_;  // script, bold, px, outline
    struct CacheEntry {
        std::shared_ptr<const Image> image;
        std::shared_ptr<Layout> layout;
        uint64_t lastUsed = 0;
    };
    std::map<std::string, CacheEntry> cache_;
    uint64_t frame_ = 0;
};

}  // namespace eng
