#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace eng {

// A corner of a triangle in target pixels of the 720 x 1280 design screen (origin top left, y down).
struct Vertex {
    float x = 0, y = 0;
    Color color;
    float u = 0, v = 0;  // texture coordinates when an image is drawn
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // origin top left
    bool operator==(const PixelRect&) const = default;
};

// A drawing back end: the frame is cleared, triangles (plain or textured with an Image) are drawn in order
// under an optional clip rectangle, and the frame ends.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual const char* name() const = 0;
    // False for the null back end: nothing is rasterized (text is still measured).
    virtual bool drawsPixels() const { return true; }
    virtual void BeginFrame(Color clear) = 0;
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    // Triangles, three vertices each; `image` textures them (its colour times the vertex colour).
    virtual void DrawTriangles(const Vertex* vertices, int count,
                               const std::shared_ptr<const Image>& image) = 0;
    virtual void EndFrame() = 0;
    // What is drawn between the two goes to a layer `downsample` times smaller, which EndBlur stretches
    // back over the frame, softened. `clear`: the layer's ground (else transparent).
    virtual void BeginBlur(int downsample, const std::optional<Color>& clear) {}
    virtual void EndBlur() {}
    // The last finished frame as RGBA rows, top first; false when the back end keeps no pixels.
    virtual bool ReadPixels(Image& out) { return false; }
};

}  // namespace eng
