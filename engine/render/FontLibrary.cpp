/*
 * Turns UTF-8 text into sizes and white RGBA rasters through SDL_ttf. Measuring and rasterizing go
 * through available(), which starts SDL_ttf and looks up the font files once. LayoutText then
 * splits the text into lines and runs of one script, and Draw paints the runs into an image.
 * Results stay in cache_ under a string key and fonts in open_, both stamped with frame_. EndFrame
 * advances that counter and evicts by it, so it must run between frames, when no font pointer is
 * held.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"

namespace eng {

namespace {
// Script indices: the first index of files_, the script part of an open_ key and the value in
// Line::Run.
constexpr int kLatin = 0, kHangul = 1;

// UTF-8 -> code points; a broken byte stands for U+FFFD.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xEA shifted right by 4 is 14, so three bytes.
        // A stray continuation byte, or 0xF8 and above, gives 0.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Also catches a sequence cut off by the end of the text, so the loop below cannot read
        // past s.
        if (n == 0 || i + n > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The lead byte gives the top bits and each later byte six more: EA B0 80 goes 0xA, 0x2B0,
        // 0xAC00.
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only one byte is skipped, so a good character right behind a broken
        // lead byte is still read.
        i += ok ? n : 1;
    }
    return out;
}

// LayoutText works on code points and uses this to rebuild the UTF-8 that SDL_ttf is given.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Covers jamo, compatibility jamo, syllables and the two extended jamo blocks. LayoutText keeps
// these from the Latin face while the Hangul face has the glyph.
bool IsHangul(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xD7B0 && cp <= 0xD7FF);
}
}  // namespace

// One laid out line, cut into runs of neighbouring characters that share a script, since a run is
// rendered with a single font.
struct FontLibrary::Line {
    struct Run {
        int script;
        std::string text;
        int width;
    };
    std::vector<Run> runs;
    int width = 0;
};

// Lengths are in raster pixels. width is the widest line; lineSkip and ascent are the largest over
// the open faces, so mixed scripts share one baseline and one line pitch.
struct FontLibrary::Layout {
    std::vector<Line> lines;
    int width = 0, height = 0;
    int lineSkip = 0, spacing = 0, ascent = 0;
};

FontLibrary::FontLibrary() = default;

void FontLibrary::CloseFont::operator()(TTF_Font* f) const {
    TTF_CloseFont(f);
}

FontLibrary::~FontLibrary() {
    open_.clear();  // before SDL_ttf stops
    // inited_ is set only after TTF_Init succeeds, so an object never asked for text leaves
    // SDL_ttf alone.
    if (inited_) TTF_Quit();
}

// Each name is looked for in every directory before the next name is tried. The bold lists end
// with the regular files, so a missing bold face falls back to the regular one.
std::filesystem::path FontLibrary::FindFontFile(bool hangul, Font::Weight weight, std::string* error) {
    static const char* kDirs[] = {"/usr/share/fonts/truetype/", "/usr/share/fonts/TTF/",
                                  "/usr/local/share/fonts/"};
    bool bold = weight == Font::Weight::Bold;
    std::vector<std::string> names;
    if (hangul)
        names = bold ? std::vector<std::string>{"nanum/NanumGothicBold.ttf", "NanumGothicBold.ttf",
                                                "nanum/NanumGothic.ttf", "NanumGothic.ttf"}
                     : std::vector<std::string>{"nanum/NanumGothic.ttf", "NanumGothic.ttf"};
    else
        names = bold ? std::vector<std::string>{"dejavu/DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf",
                                                "dejavu/DejaVuSans.ttf", "DejaVuSans.ttf"}
                     : std::vector<std::string>{"dejavu/DejaVuSans.ttf", "DejaVuSans.ttf"};
    // With an error_code, a path that cannot be examined counts as no match instead of throwing.
    std::error_code ec;
    for (const auto& n : names)
        for (const char* d : kDirs)
            if (std::filesystem::is_regular_file(std::filesystem::path(d) / n, ec))
                return std::filesystem::path(d) / n;
    if (error)
        *error = std::string("Font not found: ") + kDirs[0] + names.front() +
                 " (install the Debian package " + (hangul ? "fonts-nanum" : "fonts-dejavu-core") + ")";
    return {};
}

// The search runs once, and tried_ makes later calls return the stored answer, failure included. A
// font installed afterwards is not noticed by this object.
bool FontLibrary::available() {
    if (tried_) return ok_;
    tried_ = true;
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Text cannot be drawn: SDL_ttf failed to start: ") + TTF_GetError());
        return ok_ = false;
    }
    inited_ = true;
    for (int script : {kLatin, kHangul}) {
        for (int bold : {0, 1}) {
            std::string err;
            files_[script][bold] =
                FindFontFile(script == kHangul, bold ? Font::Weight::Bold : Font::Weight::Regular, &err);
            // Bold also tries the regular names, so logging both weights would report a missing
            // family twice.
            if (files_[script][bold].empty() && !bold) Debug::LogError(err);
        }
    }
    // One script is enough, as LayoutText sends characters to whichever face is open.
    ok_ = !files_[kLatin][0].empty() || !files_[kHangul][0].empty();
    if (!ok_) Debug::LogError("No font could be found; text draws as boxes");
    return ok_;
}

// Returns the font for a key, opening it on first use, and stamps it with the current frame. open_
// keeps ownership: use the pointer within the frame and do not close it. Null means there is no
// file for this script and weight, or it could not be opened.
TTF_Font* FontLibrary::Open(int script, Font::Weight w, int px, int outlinePx) {
    int bold = w == Font::Weight::Bold ? 1 : 0;
    auto key = std::make_tuple(script, bold, px, outlinePx);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUsed = frame_;
        return it->second.font.get();
    }
    const auto& file = files_[script][bold];
    if (file.empty()) return nullptr;
    // Never closes another font here: the caller may still hold one it got a moment before.
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) {
        Debug::LogError("Font cannot be opened: " + file.string() + ": " + TTF_GetError());
        // Forgetting the path stops another attempt, and another log line, on each later call for
        // this script and weight.
        files_[script][bold].clear();
        return nullptr;
    }
    // The outline is a setting of the TTF_Font itself, which is why its width is part of the key:
    // plain and outlined text use separate instances.
    if (outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
    open_[key] = OpenFont{std::unique_ptr<TTF_Font, CloseFont>(f), frame_};
    return f;
}

// Rounds sizes in coarser steps as they grow, so text being scaled reuses fonts and rasters. The
// steps are 1 up to 32 px, then 2, 4, 8 and 16: 33.4 gives 32, 101 gives 100 and 300 gives 288.
int FontLibrary::SnapPixels(float px) {
    if (!(px >= 1)) return 1;  // NaN too
    // Returning before lround keeps infinity and huge sizes out of the conversion to int.
    if (px > 512) return 512;
    int p = static_cast<int>(std::lround(px));
    if (p > 256)
        p = 256 + (p - 256) / 16 * 16;
    else if (p > 128)
        p = p / 8 * 8;
    else if (p > 64)
        p = p / 4 * 4;
    else if (p > 32)
        p = p / 2 * 2;
    return std::clamp(p, 1, 512);
}

// Breaks text at newlines and, if maxWidthPx is above 0, by width, then measures each line. It
// uses the plain fonts, so the outline is not in the size; Draw adds it as padding. If neither
// face opens, widths and lineSkip stay 0.
std::shared_ptr<FontLibrary::Layout> FontLibrary::LayoutText(std::string_view utf8, Font::Weight w, int px,
                                                             int maxWidthPx, int lineSpacingPx,
                                                             int outlinePx) {
    auto layout = std::make_shared<Layout>();
    TTF_Font* fonts[2] = {Open(kLatin, w, px, 0), Open(kHangul, w, px, 0)};
    TTF_Font* primary = fonts[kLatin] ? fonts[kLatin] : fonts[kHangul];
    layout->spacing = lineSpacingPx;
    layout->lineSkip = 0;
    for (TTF_Font* f : fonts)
        if (f) {
            layout->lineSkip = std::max(layout->lineSkip, TTF_FontLineSkip(f));
            layout->ascent = std::max(layout->ascent, TTF_FontAscent(f));
        }

    // Hangul skips the Latin face; the Hangul face also takes other characters that Latin lacks. A
    // character found in neither goes to the first open face, so it still has a run.
    auto scriptOf = [&](char32_t cp) {
        if (fonts[kLatin] && !IsHangul(cp) && TTF_GlyphIsProvided32(fonts[kLatin], cp)) return kLatin;
        if (fonts[kHangul] && TTF_GlyphIsProvided32(fonts[kHangul], cp)) return kHangul;
        return fonts[kLatin] ? kLatin : kHangul;
    };
    auto measureRun = [&](int script, const std::string& s) {
        int tw = 0, th = 0;
        if (fonts[script] && !s.empty()) TTF_SizeUTF8(fonts[script], s.c_str(), &tw, &th);
        return tw;
    };
    // Turns [from, to) into runs: two Latin letters, two syllables and a Latin letter make three.
    // Draw later steps along the line by these run widths.
    auto buildLine = [&](const std::vector<char32_t>& cps, size_t from, size_t to) {
        Line line;
        for (size_t i = from; i < to; ++i) {
            int sc = scriptOf(cps[i]);
            if (line.runs.empty() || line.runs.back().script != sc) line.runs.push_back({sc, {}, 0});
            Encode(cps[i], line.runs.back().text);
        }
        for (auto& r : line.runs) {
            r.width = measureRun(r.script, r.text);
            line.width += r.width;
        }
        return line;
    };

    (void)primary;
    std::vector<char32_t> cps = Decode(utf8);
    // Advances a character, for wrapping in one pass; the lines themselves are measured with kerning.
    std::vector<int> advance;
    if (maxWidthPx > 0) {
        advance.resize(cps.size());
        for (size_t k = 0; k < cps.size(); ++k) {
            int sc = scriptOf(cps[k]), adv = 0;
            // A glyph without metrics counts as 0 wide, so it cannot by itself cause a break.
            if (fonts[sc] &&
                TTF_GlyphMetrics32(fonts[sc], cps[k], nullptr, nullptr, nullptr, nullptr, &adv) != 0)
                adv = 0;
            advance[k] = adv;
        }
    }
    size_t start = 0;
    // i runs one past the end so that the last paragraph closes without a newline. Empty text
    // therefore gives one empty line, and "a\n" gives two.
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i < cps.size() && cps[i] != U'\n') continue;
        // One paragraph [start, i): wrap greedily, at the last space that fits, else anywhere.
        size_t ls = start;
        while (true) {
            size_t end = i;
            if (maxWidthPx > 0) {
                int width = 0;
                size_t lastSpace = std::string::npos;
                for (size_t k = ls; k < i; ++k) {
                    if (cps[k] == U' ') lastSpace = k;
                    width += advance[k];
                    // k > ls keeps at least one character on a line; without it a limit narrower
                    // than one glyph would loop forever.
                    if (width > maxWidthPx && k > ls) {
                        // With advances of 10 and a limit of 35, "ab cd" overflows at c and breaks
                        // at the space, while "abcde" overflows at d and becomes "abc" and "de". A
                        // space at ls itself is ignored, as breaking there would give an empty
                        // line.
                        end = (lastSpace != std::string::npos && lastSpace > ls) ? lastSpace : k;
                        break;
                    }
                }
            }
            layout->lines.push_back(buildLine(cps, ls, end));
            ls = end;
            while (ls < i && cps[ls] == U' ' && end != i)
                ++ls;  // the break's space goes
            // Holds at once for an empty paragraph, and also when the dropped spaces were its last
            // characters, so they add no further line.
            if (ls >= i) break;
        }
        start = i + 1;
    }
    for (const auto& l : layout->lines)
        layout->width = std::max(layout->width, l.width);
    int n = static_cast<int>(layout->lines.size());
    // Extra spacing stands only between lines: 3 lines with a skip of 40 and a spacing of 5 are
    // 130 high.
    layout->height = n * layout->lineSkip + std::max(0, n - 1) * lineSpacingPx;
    (void)outlinePx;
    return layout;
}

// Lays the text out at whole pixels and divides by scale to return to style units. The pixel size
// comes from style.size alone, not from the size on screen, so the result stays the same while
// text is being scaled.
Vector2 FontLibrary::Measure(std::string_view utf8, const TextStyle& style) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(style.size > 0)) return {};
    if (!available()) {
        // A rough guess without fonts, ignoring maxWidth: "abc\nde" at size 10 has a longest line
        // of 3 and 2 lines, so 18 by 24.
        auto cps = Decode(utf8);
        int lines = 1, longest = 0, cur = 0;
        for (char32_t c : cps) {
            if (c == U'\n') {
                ++lines;
                cur = 0;
            } else {
                longest = std::max(longest, ++cur);
            }
        }
        return {longest * style.size * 0.6f, lines * style.size * 1.2f};
    }
    int px = std::clamp(static_cast<int>(std::lround(std::min(style.size, 512.f))), 1, 512);
    float scale = px / style.size;
    // The leading letter (m, f, o or g) keeps the different results apart in the shared cache_.
    // Alignment and colors are left out because they do not change the size.
    std::string key = "m\x1f" + std::string(utf8) + "\x1f" +
                      std::to_string(static_cast<int>(style.font.weight)) + "\x1f" + std::to_string(px) +
                      "\x1f" + std::to_string(std::lround(style.maxWidth * scale)) + "\x1f" +
                      std::to_string(std::lround(style.lineSpacing * scale));
    auto& e = cache_[key];
    if (!e.layout)
        e.layout =
            LayoutText(utf8, style.font.weight, px, static_cast<int>(std::lround(style.maxWidth * scale)),
                       static_cast<int>(std::lround(style.lineSpacing * scale)), 0);
    e.lastUsed = frame_;
    return {e.layout->width / scale, e.layout->height / scale};
}

// Paints the layout in white with coverage in alpha, leaving color to the caller. Fill and outline
// rasters made with the same outlinePx have equal size and padding, so they line up when laid over
// each other.
std::shared_ptr<const Image> FontLibrary::Draw(const Layout& layout, TextAlignment align, Font::Weight w,
                                               int px, int outlinePx, bool outline) {
    auto img = std::make_shared<Image>();
    int pad = outlinePx;
    // At least one pixel each way, even for a layout without width or height.
    img->width = std::max(1, layout.width + 2 * pad);
    img->height = std::max(1, layout.height + 2 * pad);
    img->rgba.assign(static_cast<size_t>(img->width) * img->height * 4, 0);
    // Clear pixels are white too, so filtering at a glyph's edge does not mix in black.
    for (size_t i = 0; i < img->rgba.size(); i += 4)
        img->rgba[i] = img->rgba[i + 1] = img->rgba[i + 2] = 255;
    int y = pad;
    for (const auto& line : layout.lines) {
        int x = pad;
        // Lines shift within the widest line, not within maxWidth: with widths of 100 and 60,
        // centering moves the second by 20.
        if (align == TextAlignment::Center) x += (layout.width - line.width) / 2;
        if (align == TextAlignment::Right) x += layout.width - line.width;
        for (const auto& run : line.runs) {
            TTF_Font* base = Open(run.script, w, px, 0);
            TTF_Font* f = outline ? Open(run.script, w, px, outlinePx) : base;
            if (f && base && !run.text.empty()) {
                SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (s) {
                    // An outlined surface is larger by outlinePx on each side, so it starts that
                    // much further up and left, which puts its glyphs where the fill has them. The
                    // ascent difference sets both faces on one baseline: ascents of 30 and 26 move
                    // the second 4 down.
                    int ox = x - (outline ? outlinePx : 0);
                    int oy = y + (layout.ascent - TTF_FontAscent(base)) - (outline ? outlinePx : 0);
                    SDL_LockSurface(s);
                    for (int sy = 0; sy < s->h; ++sy) {
                        int ty = oy + sy;
                        // Ink can reach outside the measured box; those rows and columns are
                        // dropped instead of being written past the buffer.
                        if (ty < 0 || ty >= img->height) continue;
                        // Rows are found by pitch, because SDL may pad them beyond w * 4 bytes.
                        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + sy * s->pitch;
                        for (int sx = 0; sx < s->w; ++sx) {
                            int tx = ox + sx;
                            if (tx < 0 || tx >= img->width) continue;
                            Uint32 p;
                            std::memcpy(&p, row + sx * 4, 4);
                            Uint8 r, g, b, a;
                            SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
                            uint8_t& dst = img->rgba[(static_cast<size_t>(ty) * img->width + tx) * 4 + 3];
                            // The larger alpha wins, so the clear part of one run's surface does
                            // not erase its neighbour's ink where they overlap.
                            dst = std::max(dst, a);
                        }
                    }
                    SDL_UnlockSurface(s);
                    SDL_FreeSurface(s);
                }
            }
            // Advances even if the run could not be drawn, which keeps the rest where the layout
            // put it.
            x += run.width;
        }
        y += layout.lineSkip + layout.spacing;
    }
    return img;
}

// The image is null for empty text, a size that is not positive, no fonts, or an outline pass on a
// style without an outline, so callers must check it.
FontLibrary::Raster FontLibrary::Rasterize(std::string_view utf8, const TextStyle& style, float pixelsPerUnit,
                                           bool outline) {
    Raster r;
    if (!(style.size > 0) || utf8.empty() || !available()) return r;
    int px = SnapPixels(style.size * pixelsPerUnit);
    // Taken from the snapped size, not from pixelsPerUnit: size 20 at 3.3 asks for 66 px, gets 64
    // and reports 3.2.
    float scale = px / style.size;
    // A positive outline is at least 1 px, so a thin one does not vanish at small sizes.
    int outlinePx = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
    if (outline && outlinePx == 0) return r;
    int maxW = static_cast<int>(std::lround(style.maxWidth * scale));
    int spacing = static_cast<int>(std::lround(style.lineSpacing * scale));
    // outlinePx belongs in the fill's key too, since it sets that raster's padding. font.name is
    // absent because it does not choose a file.
    std::string key = (outline ? "o\x1f" : "f\x1f") + std::string(utf8) + "\x1f" +
                      std::to_string(static_cast<int>(style.font.weight)) + "\x1f" + std::to_string(px) +
                      "\x1f" + std::to_string(outlinePx) + "\x1f" +
                      std::to_string(static_cast<int>(style.alignment)) + "\x1f" + std::to_string(maxW) +
                      "\x1f" + std::to_string(spacing);
    auto& e = cache_[key];
    if (!e.image) {
        auto layout = LayoutText(utf8, style.font.weight, px, maxW, spacing, outlinePx);
        e.image = Draw(*layout, style.alignment, style.font.weight, px, outlinePx, outline);
    }
    e.lastUsed = frame_;
    r.image = e.image;
    r.scale = scale;
    return r;
}

FontLibrary::Raster FontLibrary::RasterizeGlyph(std::string_view utf8, Font::Weight weight,
                                                float pixelHeight) {
    Raster r;
    if (utf8.empty() || !(pixelHeight > 0) || !available()) return r;
    int px = SnapPixels(pixelHeight);
    std::string key = "g\x1f" + std::string(utf8) + "\x1f" + std::to_string(static_cast<int>(weight)) +
                      "\x1f" + std::to_string(px);
    auto& e = cache_[key];
    if (!e.image) {
        auto layout = LayoutText(utf8, weight, px, 0, 0, 0);
        auto full = Draw(*layout, TextAlignment::Center, weight, px, 0, false);
        // The box starts inverted, so the first inked pixel pulls all four sides onto itself.
        int x0 = full->width, y0 = full->height, x1 = -1, y1 = -1;
        for (int y = 0; y < full->height; ++y)
            for (int x = 0; x < full->width; ++x)
                if (full->rgba[(static_cast<size_t>(y) * full->width + x) * 4 + 3] > 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        // No ink, as for a space: there is no box to cut to, so the whole image is kept.
        if (x1 < 0) {
            e.image = full;
        } else {
            auto cut = std::make_shared<Image>();
            cut->width = x1 - x0 + 1;
            cut->height = y1 - y0 + 1;
            cut->rgba.resize(static_cast<size_t>(cut->width) * cut->height * 4);
            for (int y = 0; y < cut->height; ++y)
                std::memcpy(&cut->rgba[static_cast<size_t>(y) * cut->width * 4],
                            &full->rgba[(static_cast<size_t>(y + y0) * full->width + x0) * 4],
                            static_cast<size_t>(cut->width) * 4);
            e.image = cut;
        }
    }
    e.lastUsed = frame_;
    r.image = e.image;
    r.scale = 1;
    return r;
}

void FontLibrary::EndFrame() {
    ++frame_;
    // Scale tweens ask for a new size each frame: the sizes used longest ago go first.
    if (open_.size() > kMaxOpenFonts) {
        std::vector<std::pair<uint64_t, decltype(open_)::iterator>> byUse;
        for (auto it = open_.begin(); it != open_.end(); ++it)
            byUse.emplace_back(it->second.lastUsed, it);
        std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Leaves exactly kMaxOpenFonts: with 100 open, the first 4 go. Erasing from a std::map
        // keeps the other stored iterators valid.
        for (size_t i = 0; i + kMaxOpenFonts < byUse.size(); ++i)
            open_.erase(byUse[i].second);
    }
    // The cache is scanned every 60th frame, so an entry goes after 121 to 180 frames without use.
    // An image still held elsewhere lives on through its shared_ptr.
    if (frame_ % 60 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > 120)
            it = cache_.erase(it);
        else
            ++it;
    }
}

}  // namespace eng
