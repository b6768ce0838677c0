#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"

namespace eng {

namespace {
Uint8 U8(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

SdlRenderer::~SdlRenderer() {
    ReleaseTextures();
}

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
    if (!renderer_ || blurring_) return;
    SDL_Texture* layer = LayerTexture(0);
    if (!layer) return;  // drawn sharp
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
    if (!blurring_) return;
    blurring_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Halve the layer a few times, then double it back: each step averages neighbours, so the whole is a
    // wide, smooth blur that costs a handful of copies.
    size_t top = 0;
    for (size_t l = 1; l <= static_cast<size_t>(blurLevels_); ++l) {
        SDL_Texture* dst = LayerTexture(l);
        if (!dst) break;
        SDL_SetTextureBlendMode(blurChain_[l - 1], SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, dst);
        SDL_RenderCopy(renderer_, blurChain_[l - 1], nullptr, nullptr);
        top = l;
    }
    for (size_t l = top; l > 1; --l) {
        SDL_SetTextureBlendMode(blurChain_[l], SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer_, blurChain_[l - 1]);
        SDL_RenderCopy(renderer_, blurChain_[l], nullptr, nullptr);
    }
    SDL_Texture* last = blurChain_[top > 0 ? 1 : 0];
    SDL_SetTextureBlendMode(last, blurOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderCopy(renderer_, last, nullptr, nullptr);
}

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

void SdlRenderer::DrawTriangles(const Vertex* v, int count, const std::shared_ptr<const Image>& image) {
    if (!renderer_ || count < 3) return;
    SDL_Texture* tex = image ? TextureOf(image) : nullptr;
    if (image && !tex) return;
    std::vector<SDL_Vertex>& out = scratch_;
    out.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        out[i].position = {v[i].x, v[i].y};
        out[i].color = {U8(v[i].color.r), U8(v[i].color.g), U8(v[i].color.b), U8(v[i].color.a)};
        out[i].tex_coord = {v[i].u, v[i].v};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, out.data(), count, nullptr, 0);
}

void SdlRenderer::EndFrame() {
    // Textures of images that died go with them.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.image.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
