#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeMesh.h"

namespace eng {

class Camera;
class Transform;
class ArtManifest;
class FontLibrary;
struct SpriteDef;

// How much of a sprite shows (progress bars, cool-downs).
struct SpriteFill {
    enum class Method { None, Horizontal, Vertical, Radial360 };
    Method method = Method::None;
    float amount = 1;     // 0..1
    bool invert = false;  // horizontal: from the right; vertical: from the top; radial: counter-clockwise
};

// The drawing API of one camera's pass. Primitives are given in a local space that the current matrix
// maps into the world (SetTransform: an object's own space); the camera maps the world to the screen.
class DrawContext {
  public:
    DrawContext(Renderer& renderer, const Camera& camera, const ArtManifest& art, FontLibrary& fonts);
    // Without a camera: the world is mapped to target pixels by `worldToPixels` (overlays in screen points).
    DrawContext(Renderer& renderer, const Matrix2D& worldToPixels, const ArtManifest& art,
                FontLibrary& fonts);
    // Screen points (origin bottom left, y up) to target pixels.
    static Matrix2D ScreenToPixels() { return {1, 0, 0, -1, 0, 1280}; }
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // The camera of this pass; nullptr for a pass without one.
    const Camera* camera() const { return camera_; }
    // Before each drawable: its transform, full alpha, no clip.
    void Reset(const Transform& t);
    bool drawsPixels() const { return renderer_.drawsPixels(); }

    void SetTransform(const Transform& t);
    void SetMatrix(const Matrix2D& localToWorld);
    const Matrix2D& matrix() const { return local_; }

    // Multiplies the alpha of everything drawn.
    void set_alpha(float a) { alpha_ = a; }
    float alpha() const { return alpha_; }

    // Clips to a rectangle of the current local space (to its bounding box on the screen); clips nest.
    void PushClip(const Rect& local);
    void PopClip();
    // The current clip in screen points (origin bottom left), if any.
    std::optional<Rect> screenClip() const;

    void DrawRect(const Rect& local, Color color, float cornerRadius = 0);
    void DrawCircle(Vector2 centre, float radius, Color color);
    // A sprite of the art manifest stretched over `local`, its colour multiplied by `tint`.
    void DrawSprite(std::string_view atlas, std::string_view name, const Rect& local, Color tint,
                    const SpriteFill& fill = {});
    void DrawSprite(const SpriteDef& def, const Rect& local, Color tint, const SpriteFill& fill = {});
    // Text placed so that the point `pivot` (0..1 of its block; 0.5, 0.5 = centre) lies at `at`.
    // Returns the block's size in local units.
    Vector2 DrawText(std::string_view utf8, const TextStyle& style, Vector2 at, Vector2 pivot = {0.5f, 0.5f});

    // Sends what is batched to the back end (the pass does it at its end).
    void Flush();

  private:
    // Convex polygons in local space.
    void EmitPolys(const ShapeMesh::Polys& polys, Color color, const SpriteFill& fill, const Rect& box);
    // A convex loop; its corners in pixels stay in pixels_ for Feather.
    void EmitConvex(std::span<const Vector2> loop, Color color);
    // The soft edge of the loop EmitConvex drew last.
    void Feather(Color color);
    // A triangle of corners of pixels_.
    void EmitTriangle(size_t a, size_t b, size_t c, Color color);
    void EmitImage(const std::shared_ptr<const Image>& image, const Vector2 corners[4], Color color);
    Vector2 ToPixels(Vector2 local) const;
    void ApplyClip();
    Color Final(Color c) const;

    // Small batches stay in the cache and below the allocator's large-block threshold.
    static constexpr size_t kBatchVertices = 3 * 1024;
    Renderer& renderer_;
    const Camera* camera_;
    const ArtManifest& art_;
    FontLibrary& fonts_;
    Matrix2D local_;     // local -> world
    Matrix2D toPixels_;  // local -> target pixels
    Matrix2D worldToPixels_;
    float alpha_ = 1;
    std::vector<PixelRect> clips_;
    std::optional<PixelRect> appliedClip_;
    std::vector<Vertex> batch_;
    std::shared_ptr<const Image> batchImage_;
    // Scratch of one sprite at a time, kept so that drawing allocates nothing once warm.
    ShapeMesh::Loop outline_, inner_;
    ShapeMesh::Polys polys_;
    std::vector<Vector2> clipped_[2];
    std::vector<Vector2> pixels_, feather_;
};

}  // namespace eng
