/*
 * Turns the text's settings into a style and a pivot, then draws at the local origin.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/DrawContext.h"

namespace eng {

TextStyle TextMesh::style() const {
    TextStyle s;
    s.font = font_;
    s.size = fontSize_ * characterSize_;
    s.color = color_;
    s.outline = outline_ * characterSize_;
    s.outlineColor = outlineColor_;
    s.alignment = alignment_;
    return s;
}

void TextMesh::Draw(DrawContext& dc) {
    if (text_.empty()) return;
    int a = static_cast<int>(anchor_);
    // UpperRight (2) gives {1, 1}; LowerLeft (6) gives {0, 0}.
    Vector2 pivot{(a % 3) * 0.5f, 1.f - (a / 3) * 0.5f};
    dc.DrawText(text_, style(), {0, 0}, pivot);
}

}  // namespace eng
