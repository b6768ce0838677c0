/*
 * Keeps a frame count and, while record is set, the triangle count, clip and bounds of each
 * non-empty draw call since BeginFrame.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace eng {

void NullRenderer::BeginFrame(Color) {
    ++frames_;
    batches_.clear();
    clip_.reset();
}

void NullRenderer::DrawTriangles(const Vertex* v, int count, const std::shared_ptr<const Image>& image) {
    if (!record || count <= 0) return;
    Batch b;
    b.triangles = count / 3;
    b.textured = image != nullptr;
    b.clip = clip_;
    // Starting from the first vertex, not from 0, keeps the origin out of the bounds.
    b.minX = b.maxX = v[0].x;
    b.minY = b.maxY = v[0].y;
    for (int i = 1; i < count; ++i) {
        b.minX = std::min(b.minX, v[i].x);
        b.maxX = std::max(b.maxX, v[i].x);
        b.minY = std::min(b.minY, v[i].y);
        b.maxY = std::max(b.maxY, v[i].y);
    }
    batches_.push_back(b);
}

}  // namespace eng
