#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

// Draws through an SDL renderer into a 720 x 1280 target; the window and offscreen back ends build on it.
class SdlRenderer : public Renderer {
  public:
    ~SdlRenderer() override;
    void BeginFrame(Color clear) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void DrawTriangles(const Vertex* vertices, int count, const std::shared_ptr<const Image>& image) override;
    void EndFrame() override;
    void BeginBlur(int downsample, const std::optional<Color>& clear) override;
    void EndBlur() override;

  protected:
    // `target`: a texture to draw into (the window's), or nullptr for the renderer's own output.
    void Attach(SDL_Renderer* renderer, SDL_Texture* target);
    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Texture* target() const { return target_; }
    void ReleaseTextures();

  private:
    SDL_Texture* TextureOf(const std::shared_ptr<const Image>& image);
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    struct Cached {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture;
    };
    std::unordered_map<uint64_t, Cached> textures_;
    std::vector<SDL_Vertex> scratch_;
    SDL_Texture* LayerTexture(size_t level);  // level l: the design size halved l times
    std::vector<SDL_Texture*> blurChain_;
    int blurLevels_ = 0;
    bool blurOpaque_ = false;
    bool blurring_ = false;
};

}  // namespace eng
