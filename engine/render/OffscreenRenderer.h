#pragma once
#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace eng {

// Draws into memory with SDL's software renderer; ReadPixels gives the last frame (screenshots).
class OffscreenRenderer : public SdlRenderer {
  public:
    OffscreenRenderer();
    ~OffscreenRenderer() override;
    const char* name() const override { return "offscreen"; }
    bool ok() const { return surface_ != nullptr; }
    bool ReadPixels(Image& out) override;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* soft_ = nullptr;
};

}  // namespace eng
