#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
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
    float x0 = -o.x * width_, y0 = -o.y * height_;
    return {x0, y0, x0 + width_, y0 + height_};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    UIRect r = localRect();
    const Transform* t = transform();
    return {t->TransformPoint({r.xMin, r.yMin, 0}), t->TransformPoint({r.xMin, r.yMax, 0}),
            t->TransformPoint({r.xMax, r.yMax, 0}), t->TransformPoint({r.xMax, r.yMin, 0})};
}

Vector3 UIWidget::worldCenter() const {
    Vector2 c = localRect().center();
    return transform()->TransformPoint({c.x, c.y, 0});
}

UIPanel* UIWidget::panel() const {
    return UIPanel::Find(transform());
}

float UIWidget::finalAlpha() const {
    UIPanel* p = panel();
    return color_.a * (p ? p->finalAlpha() : 1.f);
}

int UIWidget::raycastDepth() const {
    UIPanel* p = panel();
    return p ? p->depth() * 1000 + depth_ : depth_;
}

bool UIWidget::isVisible() const {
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
    for (const UIPanel* q = p; q;
         q = q->transform()->parent() ? UIPanel::Find(q->transform()->parent()) : nullptr) {
        if (!q->hasClipping()) continue;
        UIRect r = q->finalClipRegion();
        dc.SetTransform(*q->transform());
        dc.PushClip(Rect(r.xMin, r.yMin, r.width(), r.height()));
        ++pushed;
    }
    dc.SetTransform(*transform());
    Color tint = color_;
    tint.a = a;
    OnDraw(dc, tint);
    for (int i = 0; i < pushed; ++i)
        dc.PopClip();
}

}  // namespace eng
