/*
 * A renderer without output, whose current clip is copied into each batch it records.
 */
#pragma once
#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing. It can record what it was given, for tests.
class NullRenderer : public Renderer {
  public:
    const char* name() const override { return "null"; }
    bool drawsPixels() const override { return false; }
    void BeginFrame(Color) override;
    void SetClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }
    void DrawTriangles(const Vertex* vertices, int count, const std::shared_ptr<const Image>& image) override;
    void EndFrame() override {}

    struct Batch {
        int triangles = 0;
        bool textured = false;
        // The clip in force when the call was made; a later SetClip does not change it.
        std::optional<PixelRect> clip;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;  // bounds of the vertices
    };
    bool record = false;
    // Refers to the live list, which the next BeginFrame empties, so read or copy it before then.
    const std::vector<Batch>& batches() const { return batches_; }
    int frames() const { return frames_; }

  private:
    std::optional<PixelRect> clip_;
    std::vector<Batch> batches_;
    int frames_ = 0;
};

}  // namespace eng
