/*
 * Points SDL's software renderer at a surface in memory of the design size and hands it to the
 * SdlRenderer base through Attach. If either object cannot be made, both members end up null, and
 * ok() and ReadPixels return false.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"

namespace eng {

OffscreenRenderer::OffscreenRenderer() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::kDesignWidth, Screen::kDesignHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) soft_ = SDL_CreateSoftwareRenderer(surface_);
    if (!soft_) {
        Debug::LogError(std::string("Offscreen drawing is not available: ") + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
    }
    Attach(soft_, nullptr);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Textures belong to the renderer, so they go before it, and the surface it draws on goes
    // last.
    ReleaseTextures();
    if (soft_) SDL_DestroyRenderer(soft_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::ReadPixels(Image& out) {
    if (!surface_) return false;
    // SDL batches draw calls, so pending ones must reach the surface before it is read.
    SDL_RenderFlush(soft_);
    out.width = surface_->w;
    out.height = surface_->h;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_LockSurface(surface_);
    for (int y = 0; y < out.height; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                            y * surface_->pitch);
        for (int x = 0; x < out.width; ++x) {
            Uint32 p = row[x];
            uint8_t* d = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            // Shifts on the packed ARGB value work in any byte order: 0xFF102030 gives 16, 32, 48.
            d[0] = (p >> 16) & 0xFF;
            d[1] = (p >> 8) & 0xFF;
            d[2] = p & 0xFF;
            d[3] = 255;
        }
    }
    SDL_UnlockSurface(surface_);
    return true;
}

}  // namespace eng
