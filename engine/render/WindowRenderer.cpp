/*
 * Opens a window and draws each frame into a texture of the design size, which is then scaled into
 * the window between bars. The constructor makes the window, the renderer and the texture in that
 * order and stops at the first failure, so the other methods test the pointers they need before
 * using them.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Screen.h"

namespace eng {

WindowRenderer::WindowRenderer(const char* title, bool vsync) : vsync_(vsync) {
    // A window that fits the display, in the design's proportions.
    int h = Screen::kDesignHeight;
    SDL_Rect usable;
    // A usable height of 1000 gives h = 900 and w = 900 * 720 / 1280 = 506; if the query fails the
    // design height stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = std::min(h, usable.h * 9 / 10);
    int w = h * Screen::kDesignWidth / Screen::kDesignHeight;
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Debug::LogError(std::string("The window cannot be opened: ") + SDL_GetError());
        return;
    }
    Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl_ = SDL_CreateRenderer(window_, -1, flags);
    // The software renderer must support target textures too, since frame_ is one.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl_) {
        Debug::LogError(std::string("The window cannot be drawn: ") + SDL_GetError());
        return;
    }
    frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Screen::kDesignWidth,
                               Screen::kDesignHeight);
    if (!frame_) {
        Debug::LogError(std::string("The window cannot be drawn: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
    Attach(sdl_, frame_);
}

WindowRenderer::~WindowRenderer() {
    // Textures belong to their renderer, so they go before it, and the renderer before its window.
    ReleaseTextures();
    if (frame_) SDL_DestroyTexture(frame_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowRenderer::SetVSync(bool on) {
    if (on == vsync_ || !sdl_) return;
    vsync_ = on;
    SDL_RenderSetVSync(sdl_, on ? 1 : 0);
}

void WindowRenderer::EndFrame() {
    if (!frame_) return;
    // Runs while the frame is still open, so the overlay lands in the design-size picture and is
    // scaled with it.
    if (overlay_) overlay_(*this);
    SdlRenderer::EndFrame();
    // A null target is the window itself; the clip is dropped so that it cannot cut the copy
    // below.
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    // Black fills the bars that the letterboxed copy leaves uncovered.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    Screen::Letterbox lb = Screen::LetterboxFor(ow, oh);
    SDL_FRect dst{lb.x, lb.y, lb.w, lb.h};
    SDL_RenderCopyF(sdl_, frame_, nullptr, &dst);
    SDL_RenderPresent(sdl_);
}

}  // namespace eng
