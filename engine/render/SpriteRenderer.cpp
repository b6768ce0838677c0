/*
 * Draws one manifest sprite centred on the local origin, mirrored by passing a rectangle of
 * negative width or height.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/RenderModule.h"

namespace eng {

Vector2 SpriteRenderer::size() const {
    if (sized_) return size_;
    auto* m = RenderModule::Current();
    if (!m || sprite_.empty()) return {};
    return m->art().Find(sprite_, atlas_).size;
}

void SpriteRenderer::Draw(DrawContext& dc) {
    if (sprite_.empty()) return;
    Vector2 s = size();
    Rect r = Rect::Centered({0, 0}, s.x, s.y);
    // Starts at the far edge: x -2, width 4 becomes x 2, width -4, the same span.
    if (flipX_) r = {r.xMax(), r.y, -r.width, r.height};
    if (flipY_) r = {r.x, r.yMax(), r.width, -r.height};
    dc.DrawSprite(atlas_, sprite_, r, color_);
}

}  // namespace eng
