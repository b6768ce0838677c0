#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

namespace eng {

class Camera;
class Drawable;

// Draws the frame: every camera by depth, and within one camera its drawables by DrawOrder. With the null
// back end nothing is drawn unless it records.
class RenderModule : public EngineModule {
  public:
    // Reads the art manifest from <assets>/art. The back end defaults to the null one.
    static RenderModule* Install(Engine& engine, std::unique_ptr<Renderer> backend = nullptr);
    static RenderModule* Current();

    explicit RenderModule(const std::filesystem::path& artDir);
    ~RenderModule() override;

    void RenderPhase() override;
    int order() const override { return 1000; }

    Renderer& renderer() { return *renderer_; }
    void SetRenderer(std::unique_ptr<Renderer> r);
    ArtManifest& art() { return art_; }
    FontLibrary& fonts() { return fonts_; }

    // The next frame is drawn with the offscreen back end too and written as a PNG there.
    void CaptureNextFrame(const std::filesystem::path& png);
    // Draws the scene as it stands with the offscreen back end and writes the PNG; false with a log line
    // on failure.
    bool WriteScreenshot(const std::filesystem::path& png);
    // The result of the last capture: empty when none ran, else "ok" or the error.
    const std::string& captureResult() const { return captureResult_; }

    struct Entry {
        Camera* camera;
        Drawable* drawable;
    };
    // What a frame draws now, in order.
    std::vector<Entry> Collect() const;

    void Register(Drawable* d);
    void Unregister(Drawable* d);

  private:
    void DrawFrame(Renderer& r);

    std::unique_ptr<Renderer> renderer_;
    ArtManifest art_;
    FontLibrary fonts_;
    std::vector<Drawable*> drawables_;
    std::filesystem::path capturePath_;
    std::string captureResult_;
};

}  // namespace eng
