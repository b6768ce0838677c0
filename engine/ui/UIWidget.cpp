/*
 * Works out where a widget lies, how opaque it is and which panel it belongs to, then draws it cut
 * to its panels' clip regions. The local rectangle follows from pivot and size, and the world
 * corners, world rectangle and clip test are built on it. Panel and corners are cached and checked
 * against version counters at each call, so the setters need not announce changes.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"
#include "engine/ui/UIPanel.h"

namespace eng {

Vector2 UIWidget::PivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

UIRect UIWidget::localRect() const {
    Vector2 o = pivotOffset();
    // The pivot sits at the local origin: a 100 x 40 widget spans -50 to 50 and -20 to 20 with
    // Center, but 0 to 100 and -40 to 0 with TopLeft.
    float x0 = -o.x * width_, y0 = -o.y * height_;
    return {x0, y0, x0 + width_, y0 + height_};
}

std::array<Vector3, 4> UIWidget::CornersOf(const Transform& t, const UIRect& r) {
    Vector3 o = t.TransformPoint({0, 0, 0});
    Matrix2D m = Matrix2D::Of(t);
    auto at = [&](float x, float y) {
        Vector2 p = m.Apply({x, y});
        // The matrix maps only x and y, so all four corners share the z of the origin.
        return Vector3{p.x, p.y, o.z};
    };
    return {at(r.xMin, r.yMin), at(r.xMin, r.yMax), at(r.xMax, r.yMax), at(r.xMax, r.yMin)};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    UIRect r = localRect();
    uint64_t v = transform()->version();
    // Size and pivot do not show in the transform's version, so the rectangle is compared as well.
    if (v != cornersVersion_ || !(r == cornersRect_)) {
        corners_ = CornersOf(*transform(), r);
        cornersVersion_ = v;
        cornersRect_ = r;
    }
    return corners_;
}

Vector3 UIWidget::worldCenter() const {
    Vector2 c = localRect().center();
    return transform()->TransformPoint({c.x, c.y, 0});
}

UIPanel* UIWidget::panel() const {
    uint64_t v = transform()->version();
    // The generation is checked too, because the nearest panel can change while this transform
    // stays the same.
    if (v != panelVersion_ || UIPanel::generation() != panelGeneration_) {
        panel_ = UIPanel::Find(transform());
        panelVersion_ = v;
        panelGeneration_ = UIPanel::generation();
    }
    return panel_.get();
}

float UIWidget::finalAlpha() const {
    UIPanel* p = panel();
    return color_.a * (p ? p->finalAlpha() : 1.f);
}

int UIWidget::raycastDepth() const {
    UIPanel* p = panel();
    // Panel depth 2 and widget depth 5 give 2005. Panel order wins as long as widget depths within
    // a panel differ by less than 1000.
    return p ? p->depth() * 1000 + depth_ : depth_;
}

bool UIWidget::isVisible() const {
    // Clipping is not considered here; IsClippedOut tests that separately.
    return isActiveAndEnabled() && finalAlpha() > 0.001f;
}

UIRect UIWidget::worldRect() const {
    auto c = worldCorners();
    UIRect r{c[0].x, c[0].y, c[0].x, c[0].y};
    for (int i = 1; i < 4; ++i)
        r = r.Encapsulate(c[i]);
    return r;
}

bool UIWidget::IsClippedOut() const {
    UIPanel* p = panel();
    UIRect clip;
    return p && p->EffectiveClip(clip) && worldRect().Intersect(clip).empty();
}

DrawOrder UIWidget::drawOrder() const {
    UIPanel* p = panel();
    return {p ? p->depth() : 0, depth_};
}

void UIWidget::Draw(DrawContext& dc) {
    UIPanel* p = panel();
    if (p && !p->isActiveAndEnabled()) return;
    float a = finalAlpha();
    if (a <= 0.001f || IsClippedOut()) return;
    int pushed = 0;
    // Clips are pushed from the nearest panel outwards, each under its own panel's transform
    // because its region is in that panel's local space.
    for (const UIPanel* q = p; q; q = q->parentPanel()) {
        if (!q->hasClipping()) continue;
        UIRect r = q->finalClipRegion();
        dc.SetTransform(*q->transform());
        dc.PushClip(Rect(r.xMin, r.yMin, r.width(), r.height()));
        ++pushed;
    }
    // The loop may have left a panel's transform set, so the widget's own must be set before
    // OnDraw.
    dc.SetTransform(*transform());
    Color tint = color_;
    tint.a = a;
    OnDraw(dc, tint);
    // Pops exactly as many clips as were pushed; a panel without clipping added none.
    for (int i = 0; i < pushed; ++i)
        dc.PopClip();
}

}  // namespace eng
