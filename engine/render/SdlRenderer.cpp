/*
 * Carries out the frame, clip, triangle and blur calls on an SDL renderer supplied through Attach;
 * before that the drawing calls return early. Images become textures on first use and stay cached
 * by id until EndFrame finds the image gone. Between BeginBlur and EndBlur drawing goes to a layer
 * of blurChain_ instead of target_. ReleaseTextures has to run while the SDL renderer still
 * exists, because SDL frees a renderer's textures along with it.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
// Clamps to 0..1 and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 U8(float v) {
    if (v <= 0.f) return 0;
    if (v >= 1.f) return 255;
    return static_cast<Uint8>(v * 255.f + 0.5f);
}
}  // namespace

SdlRenderer::~SdlRenderer() {
    ReleaseTextures();
}

// Layers are made on demand from level 0 up, so the index in blurChain_ is the level: 0 is 720 x
// 1280, 3 is 90 x 160. On failure the chain stays shorter and the next call tries again.
SDL_Texture* SdlRenderer::LayerTexture(size_t level) {
    while (blurChain_.size() <= level) {
        int shift = static_cast<int>(blurChain_.size());
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           std::max(1, Screen::kDesignWidth >> shift),
                                           std::max(1, Screen::kDesignHeight >> shift));
        if (!t) return nullptr;
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        blurChain_.push_back(t);
    }
    return blurChain_[level];
}

void SdlRenderer::BeginBlur(int downsample, const std::optional<Color>& clear) {
    // A second BeginBlur before EndBlur is ignored, so the open layer is not cleared halfway.
    if (!renderer_ || blurring_) return;
    SDL_Texture* layer = LayerTexture(0);
    if (!layer) return;  // drawn sharp
    // Takes the base-2 logarithm of `downsample`, rounded down and kept within 1 to 5. For 8: 4 <=
    // 8 and 8 <= 8 pass, 16 <= 8 fails, which leaves 3 levels.
    blurLevels_ = 1;
    while ((2 << blurLevels_) <= downsample && blurLevels_ < 5)
        ++blurLevels_;
    blurOpaque_ = clear.has_value();
    SDL_SetRenderTarget(renderer_, layer);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Color c = clear.value_or(Color::clear());
    SDL_SetRenderDrawColor(renderer_, U8(c.r), U8(c.g), U8(c.b), U8(c.a));
    SDL_RenderClear(renderer_);
    blurring_ = true;
}

void SdlRenderer::EndBlur() {
    // Also the way out when BeginBlur got no layer and the content went straight to the frame.
    if (!blurring_) return;
    blurring_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Halve the layer a few times, then double it back: each step averages neighbours, so the whole is a
    // wide, smooth blur that costs a handful of copies.
    size_t top = 0;
    for (size_t l = 1; l <= static_cast<size_t>(blurLevels_); ++l) {
        SDL_Texture* dst = LayerTexture(l);
        // Without a smaller layer the blur makes do with the levels reached so far, kept in `top`.
        if (!dst) break;
        // Blending is off so that the copy replaces colour and alpha; otherwise the layer's
        // contents from an earlier blur would show through.
        SDL_SetTextureBlendMode(blurChain_[l - 1], SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, dst);
        SDL_RenderCopy(renderer_, blurChain_[l - 1], nullptr, nullptr);
        top = l;
    }
    // Stops at level 1, which the final copy stretches over the target. With 3 levels the copies
    // run 0 to 1, 2, 3, then back to 2 and 1, then to the target; the sharp level 0 is not used
    // again.
    for (size_t l = top; l > 1; --l) {
        SDL_SetTextureBlendMode(blurChain_[l], SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, blurChain_[l - 1]);
        SDL_RenderCopy(renderer_, blurChain_[l], nullptr, nullptr);
    }
    SDL_Texture* last = blurChain_[top > 0 ? 1 : 0];
    // A layer with a ground replaces the frame, while a transparent one is blended over what is
    // already there.
    SDL_SetTextureBlendMode(last, blurOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderCopy(renderer_, last, nullptr, nullptr);
}

// Cached textures belong to the SDL renderer that made them, so ReleaseTextures has to come before
// attaching a different one.
void SdlRenderer::Attach(SDL_Renderer* renderer, SDL_Texture* target) {
    renderer_ = renderer;
    target_ = target;
}

void SdlRenderer::ReleaseTextures() {
    for (SDL_Texture* t : blurChain_)
        SDL_DestroyTexture(t);
    blurChain_.clear();
    for (auto& [id, c] : textures_)
        SDL_DestroyTexture(c.texture);
    textures_.clear();
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!renderer_) return;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Alpha is forced to 255, whatever the clear colour holds, so the frame starts opaque.
    SDL_SetRenderDrawColor(renderer_, U8(clear.r), U8(clear.g), U8(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClip(const std::optional<PixelRect>& clip) {
    if (!renderer_) return;
    if (clip) {
        SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// Pixels are uploaded once per id, so changing an image's data afterwards has no effect on screen.
// The cache holds a weak pointer and does not keep the image alive.
SDL_Texture* SdlRenderer::TextureOf(const std::shared_ptr<const Image>& image) {
    auto it = textures_.find(image->id);
    if (it != textures_.end()) return it->second.texture;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image->width, image->height);
    if (!t) {
        // Logged once; the image stays undrawn while it lives.
        Debug::LogError(std::string("Cannot make a texture of ") + std::to_string(image->width) + " x " +
                        std::to_string(image->height) + ": " + SDL_GetError());
        textures_[image->id] = {image, nullptr};
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image->rgba.data(), image->width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_[image->id] = {image, t};
    return t;
}

namespace {
// Six vertices as DrawContext gives an image: an upright rectangle (two triangles, corners clockwise from
// the top left) showing the whole image in one colour.
bool IsUprightImage(const Vertex* v, SDL_FRect& dst) {
    // The order of triangles a b c and a c d. A part of an image has other coordinates and fails
    // the test.
    static constexpr float kUv[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 6; ++i)
        if (v[i].u != kUv[i][0] || v[i].v != kUv[i][1] || !(v[i].color == v[0].color)) return false;
    // Corners a b / d c; transforms leave float noise far below a pixel's hundredth.
    const Vertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
    auto same = [](float p, float q) { return std::fabs(p - q) < 0.01f; };
    if (!same(v[3].x, a.x) || !same(v[3].y, a.y) || !same(v[4].x, c.x) || !same(v[4].y, c.y)) return false;
    // The last two tests turn away mirrored, flipped and empty rectangles, which a plain copy to
    // `dst` could not reproduce.
    if (!same(a.y, b.y) || !same(b.x, c.x) || !same(c.y, d.y) || !same(d.x, a.x) || !(a.x < b.x) ||
        !(a.y < d.y))
        return false;
    dst = {a.x, a.y, b.x - a.x, d.y - a.y};
    return true;
}
}  // namespace

void SdlRenderer::DrawTriangles(const Vertex* v, int count, const std::shared_ptr<const Image>& image) {
    if (!renderer_ || count < 3) return;
    SDL_Texture* tex = image ? TextureOf(image) : nullptr;
    // An image without a texture is skipped rather than drawn as plain coloured triangles.
    if (image && !tex) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The member buffer keeps its capacity between calls, which saves an allocation per draw.
    std::vector<SDL_Vertex>& out = scratch_;
    out.clear();
    auto flush = [&] {
        if (!out.empty())
            SDL_RenderGeometry(renderer_, tex, out.data(), static_cast<int>(out.size()), nullptr, 0);
        out.clear();
    };
    for (int i = 0; i < count;) {
        // An upright image is a copy: SDL's software renderer fills a triangle through a scratch surface
        // the size of its bounds, which costs a frame dearly.
        SDL_FRect dst;
        if (tex && i + 6 <= count && IsUprightImage(v + i, dst)) {
            // Triangles gathered so far must reach the target before this copy, or they would
            // cover an image meant to lie on top of them.
            flush();
            const Color& c = v[i].color;
            SDL_SetTextureColorMod(tex, U8(c.r), U8(c.g), U8(c.b));
            SDL_SetTextureAlphaMod(tex, U8(c.a));
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
            // The texture is shared by later draws, so its tint goes back to neutral.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            i += 6;
            continue;
        }
        // Moving on by one triangle lets an image be found after plain ones: with 9 vertices, 0 to
        // 2 are batched and 3 to 8 may become a copy.
        const int take = std::min(3, count - i);
        const size_t at = out.size();
        out.resize(at + take);
        for (SDL_Vertex *o = out.data() + at, *end = o + take; o != end; ++o, ++i) {
            const Vertex& s = v[i];
            *o = {{s.x, s.y}, {U8(s.color.r), U8(s.color.g), U8(s.color.b), U8(s.color.a)}, {s.u, s.v}};
        }
    }
    flush();
}

void SdlRenderer::EndFrame() {
    // Textures of images that died go with them.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.image.expired()) {
            // The texture is null for an image whose creation failed; dropping the entry also
            // forgets that failure.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
