/*
 * Works out a panel's effective alpha, clip region and scroll limits. Results that depend on
 * enclosing panels come from walking parentPanel() upwards, and that lookup and the world corners
 * are cached against version counters. Clip regions start in local space, take the clip offset,
 * and become world rectangles through the corners.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIPanel* UIPanel::Find(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<UIPanel>()) return p;
    return nullptr;
}

UIPanel* UIPanel::parentPanel() const {
    // The search starts above this object, otherwise Find would return this panel itself.
    const Transform* up = transform()->parent();
    if (!up) return nullptr;
    uint64_t v = up->version();
    if (v != parentVersion_ || generation_ != parentGeneration_) {
        parent_ = Find(up);
        parentVersion_ = v;
        parentGeneration_ = generation_;
    }
    return parent_.get();
}

float UIPanel::finalAlpha() const {
    UIPanel* parent = parentPanel();
    // Recursion multiplies the whole chain: 0.5 inside 0.5 gives 0.25.
    return alpha_ * (parent ? parent->finalAlpha() : 1.f);
}

void UIPanel::set_clipOffset(Vector2 o) {
    // Setting the same offset again does not run onClipMove.
    if (o == clipOffset_) return;
    clipOffset_ = o;
    if (onClipMove) onClipMove(this);
}

UIRect UIPanel::finalClipRegion() const {
    UIRect r = baseClipRegion_;
    return {r.xMin + clipOffset_.x, r.yMin + clipOffset_.y, r.xMax + clipOffset_.x, r.yMax + clipOffset_.y};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    UIRect r = finalClipRegion();
    uint64_t v = transform()->version();
    if (v != cornersVersion_ || !(r == cornersRegion_)) {
        corners_ = UIWidget::CornersOf(*transform(), r);
        cornersVersion_ = v;
        cornersRegion_ = r;
    }
    return corners_;
}

UIRect UIPanel::worldClipRect() const {
    auto c = worldCorners();
    // Starts from a real corner, because a default rectangle would pull the origin into the
    // bounds. For a rotated panel the result is the larger box around it.
    UIRect r{c[0].x, c[0].y, c[0].x, c[0].y};
    for (int i = 1; i < 4; ++i)
        r = r.Encapsulate(c[i]);
    return r;
}

bool UIPanel::IsVisible(Vector3 worldPos) const {
    for (const UIPanel* p = this; p; p = p->parentPanel())
        if (p->hasClipping() && !p->worldClipRect().Contains(worldPos)) return false;
    return true;
}

bool UIPanel::EffectiveClip(UIRect& out) const {
    bool clipped = false;
    for (const UIPanel* p = this; p; p = p->parentPanel()) {
        if (!p->hasClipping()) continue;
        // The first clipping panel overwrites out and later ones narrow it. When the function
        // returns false, out is untouched; regions that do not overlap give an empty rectangle and
        // still return true.
        out = clipped ? out.Intersect(p->worldClipRect()) : p->worldClipRect();
        clipped = true;
    }
    return clipped;
}

Vector2 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    UIRect area = finalClipRegion();
    area.xMin += clipSoftness.x;
    area.xMax -= clipSoftness.x;
    area.yMin += clipSoftness.y;
    area.yMax -= clipSoftness.y;
    // Content larger than the area may move within the difference.
    float contentX = max.x - min.x, contentY = max.y - min.y;
    // Widening both sides lets large content scroll until its far edge meets the area's edge. With
    // an area of 0..100 and content 150 wide, the limits become -50..150, so content at 20..170
    // gets -20 and ends at 0..150.
    if (contentX > area.width()) {
        float diff = contentX - area.width();
        area.xMin -= diff;
        area.xMax += diff;
    }
    if (contentY > area.height()) {
        float diff = contentY - area.height();
        area.yMin -= diff;
        area.yMax += diff;
    }
    Vector2 offset;
    // After the widening, content fits between the limits, so at most one of the two tests on an
    // axis applies.
    if (min.x < area.xMin) offset.x += area.xMin - min.x;
    if (max.x > area.xMax) offset.x -= max.x - area.xMax;
    if (min.y < area.yMin) offset.y += area.yMin - min.y;
    if (max.y > area.yMax) offset.y -= max.y - area.yMax;
    return offset;
}

}  // namespace eng
