#pragma once
#include <functional>
#include <memory>

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace eng {

// The game's window: each frame is drawn at the 720 x 1280 design size and shown letterboxed in the
// window, whatever its size.
class WindowRenderer : public SdlRenderer {
  public:
    // Opens the window; ok() tells whether it worked (the error is logged).
    WindowRenderer(const char* title, bool vsync);
    ~WindowRenderer() override;
    const char* name() const override { return "window"; }
    bool ok() const { return target() != nullptr; }
    SDL_Window* window() const { return window_; }
    void SetVSync(bool on);

    void EndFrame() override;
    // Drawn over each frame before it is shown (the services' overlays).
    void set_overlay(std::function<void(Renderer&)> fn) { overlay_ = std::move(fn); }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* frame_ = nullptr;
    bool vsync_ = false;
    std::function<void(Renderer&)> overlay_;
};

}  // namespace eng
