/*
 * Slides content by shifting the panel's own transform and its clip offset in opposite directions.
 * Press, Drag and Scroll steer this; Drag also builds up momentum, which LateUpdate spends after
 * the release. RestrictWithinBounds pulls the content back to the region, at once or through a
 * SpringPanel. A release or a wheel step sets moving_, and LateUpdate clears it and runs
 * onStoppedMoving once momentum and spring have both ended.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIPanel.h"

namespace eng {

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

UIRect UIScrollView::bounds() const {
    const Transform* self = transform();
    bool any = false;
    UIRect r;
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>(false)) {
        // A widget on the view's own object is not content.
        if (!w->enabled() || w->gameObject() == gameObject()) continue;
        for (Vector3 c : w->worldCorners()) {
            Vector3 l = self->InverseTransformPoint(c);
            // The first corner seeds the rectangle, so the local origin is not pulled into bounds
            // that lie away from it.
            r = any ? r.Encapsulate({l.x, l.y}) : UIRect{l.x, l.y, l.x, l.y};
            any = true;
        }
    }
    return r;
}

bool UIScrollView::shouldMove() const {
    if (!disableDragIfFits) return true;
    UIPanel* p = panel();
    if (!p) return false;
    UIRect b = bounds(), clip = p->finalClipRegion();
    // Half a unit of tolerance: in a region 600 wide, content of 600.4 still counts as fitting.
    bool h = canMoveHorizontally() && b.width() > clip.width() + 0.5f;
    bool v = canMoveVertically() && b.height() > clip.height() + 0.5f;
    return h || v;
}

void UIScrollView::MoveRelative(Vector3 relative) {
    Transform* t = transform();
    Vector3 p = t->localPosition();
    t->set_localPosition({p.x + relative.x, p.y + relative.y, p.z});
    if (UIPanel* pan = panel()) {
        Vector2 co = pan->clipOffset();
        pan->set_clipOffset({co.x - relative.x, co.y - relative.y});
    }
}

void UIScrollView::SetDragAmount(float x, float y) {
    UIPanel* p = panel();
    if (!p) return;
    DisableSpring();
    UIRect b = bounds();
    if (b.width() <= 0 || b.height() <= 0) return;
    UIRect clip = p->finalClipRegion();
    float hx = clip.width() * 0.5f, hy = clip.height() * 0.5f;
    // These are the region centres at which an edge of the content meets the same edge of the
    // region. Content from 0 to 1000 in a region 600 wide gives left 300 and right 700, so x = 0.5
    // wants the centre at 500; a region now centred at 300 needs a move of -200.
    float left = b.xMin + hx, right = b.xMax - hx;
    float bottom = b.yMin + hy, top = b.yMax - hy;
    Vector2 c = clip.center();
    Vector2 want{left + (right - left) * Mathf::Clamp01(x), top + (bottom - top) * Mathf::Clamp01(y)};
    Vector3 rel{canMoveHorizontally() ? c.x - want.x : 0.f, canMoveVertically() ? c.y - want.y : 0.f, 0};
    MoveRelative(rel);
}

void UIScrollView::ResetPosition() {
    Vector2 pv = UIWidget::PivotOffset(contentPivot);
    // SetDragAmount counts y down from the top, hence the flip.
    SetDragAmount(pv.x, 1 - pv.y);
    momentum_ = {};
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    UIPanel* p = panel();
    if (!p) return false;
    UIRect b = bounds();
    Vector2 c = p->CalculateConstrainOffset({b.xMin, b.yMin}, {b.xMax, b.yMax});
    if (!horizontal) c.x = 0;
    if (!vertical) c.y = 0;
    // A correction shorter than about 0.32 units (the square root of 0.1) counts as being inside.
    if (c.sqrMagnitude() <= 0.1f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        Vector3 pos = transform()->localPosition() + Vector3{c.x, c.y, 0};
        pos.x = std::round(pos.x);
        pos.y = std::round(pos.y);
        SpringPanel::Begin(gameObject(), pos, 13)->strength = 8;
    } else {
        MoveRelative({c.x, c.y, 0});
        // Only a corrected axis loses its momentum; a glide along the other one goes on.
        if (std::fabs(c.x) > 0.01f) momentum_.x = 0;
        if (std::fabs(c.y) > 0.01f) momentum_.y = 0;
    }
    return true;
}

void UIScrollView::DisableSpring() {
    SpringPanel::Stop(gameObject());
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        // A refused press leaves pressed_ false, so the drags and the release that follow are
        // ignored too.
        if (!shouldMove()) return;
        pressed_ = true;
        dragStarted_ = false;
        momentum_ = {};
        DisableSpring();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    UIPanel* p = panel();
    // An enabled centring component takes precedence over the pull back to the edges.
    if (UICenterOnChild* coc = centerOnChild.get(); coc && coc->isActiveAndEnabled()) {
        coc->Recenter();
        momentum_ = {};
    } else if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None) {
        // DragEffect::Momentum also jumps back at once, because RestrictWithinBounds springs only
        // for MomentumAndSpring.
        RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    }
    if (dragStarted_ && onDragFinished) onDragFinished();
    // Set even when nothing was dragged, so a plain tap also ends in onStoppedMoving.
    moving_ = true;
}

void UIScrollView::Drag(Vector2 screenDelta) {
    if (!pressed_) return;
    if (!dragStarted_) {
        dragStarted_ = true;
        if (onDragStarted) onDragStarted();
    }
    // Screen pixels to the units of the panel's parent.
    float upp = 1;
    if (UICamera* uc = UICamera::current())
        if (Camera* cam = uc->cachedCamera()) upp = cam->unitsPerPixel();
    Vector3 scale = transform()->parent() ? transform()->parent()->lossyScale() : Vector3{1, 1, 1};
    // With 2 units per pixel and a parent scaled by 0.5, 10 pixels become 40 units. A zero scale
    // is taken as 1 to avoid dividing by it.
    Vector3 offset{screenDelta.x * upp / (scale.x != 0 ? scale.x : 1),
                   screenDelta.y * upp / (scale.y != 0 ? scale.y : 1), 0};
    if (!canMoveHorizontally()) offset.x = 0;
    if (!canMoveVertically()) offset.y = 0;
    // The Lerp adds 67% of the scaled offset to the old momentum. At a momentumAmount of 35 that
    // is 0.67 * 0.35, so a 10 unit drag adds about 2.3.
    momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumAmount), 0.67f);
    UIPanel* p = panel();
    if (dragEffect == DragEffect::MomentumAndSpring && restrictWithinPanel && p &&
        p->clipping() != UIPanel::Clipping::None) {
        // Past the edge the content follows the finger at half speed.
        UIRect b = bounds();
        // Measured before this move is applied, so the step that first crosses the edge still goes
        // at full speed.
        Vector2 c = p->CalculateConstrainOffset({b.xMin, b.yMin}, {b.xMax, b.yMax});
        if (!canMoveHorizontally()) c.x = 0;
        if (!canMoveVertically()) c.y = 0;
        if (c.magnitude() > 1) {
            MoveRelative(offset * 0.5f);
            momentum_ = momentum_ * 0.5f;
            return;
        }
    }
    MoveRelative(offset);
}

void UIScrollView::Scroll(float delta) {
    if (pressed_ || delta == 0 || scrollWheelStep == 0 || !shouldMove()) return;
    DisableSpring();
    momentum_ = {};
    // Up brings the content's top (or left) into view: the content moves down (or right).
    const float d = delta * scrollWheelStep;
    // An unrestricted view scrolls vertically; only a purely horizontal one turns the wheel
    // sideways.
    MoveRelative(canMoveVertically() ? Vector3{0, -d, 0} : Vector3{d, 0, 0});
    UIPanel* p = panel();
    if (UICenterOnChild* coc = centerOnChild.get(); coc && coc->isActiveAndEnabled())
        coc->Recenter();
    else if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None)
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
    moving_ = true;
}

Vector3 UIScrollView::SpringDampen(Vector3& velocity, float strength, float dt) {
    dt = std::min(dt, 1.f);
    // f is the share of the velocity kept per millisecond, and `carried` is the closed-form sum of
    // that decay over the frame. Strength 9 gives f = 0.991; after 16 ms about 0.865 of the
    // velocity remains and the content moves about 0.89 times the starting velocity. The strength
    // must lie between 0 and 1000, both excluded, for the logarithm to be finite and not zero.
    float f = 1.f - strength * 0.001f;
    int ms = Mathf::RoundToInt(dt * 1000.f);
    float total = std::pow(f, static_cast<float>(ms));
    Vector3 carried = velocity * ((total - 1.f) / std::log(f));
    velocity = velocity * total;
    return carried * 0.06f;
}

void UIScrollView::LateUpdate() {
    if (pressed_) return;
    float dt = Time::unscaledDeltaTime();
    if (momentum_.magnitude() > 0.0001f) {
        Vector3 offset = SpringDampen(momentum_, dampenStrength, dt);
        MoveRelative(offset);
        UIPanel* p = panel();
        if (restrictWithinPanel && p && p->clipping() != UIPanel::Clipping::None)
            RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
        // While momentum lasts the end of the movement is not considered.
        return;
    }
    momentum_ = {};
    if (!moving_) return;
    if (auto* sp = GetComponent<SpringPanel>(); sp && sp->enabled()) return;
    // Cleared before the callback, so a handler that sets the view moving again is not overruled.
    moving_ = false;
    if (onStoppedMoving) onStoppedMoving();
}

}  // namespace eng
