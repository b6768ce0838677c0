/*
 * Picks the active child nearest the middle of a scroll view's region and starts a spring that
 * brings it there. While enabled, the component is registered on the scroll view found through its
 * parents, so the view can reach it. Recenter chooses a child, the public CenterOn takes a given
 * one, and both end in the private overload, which turns world positions into a panel shift, hands
 * it to SpringPanel and reports through onCenter.
 */
#include "engine/ui/UICenterOnChild.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace eng {

UIScrollView* UICenterOnChild::scrollView() {
    if (!scrollView_.get()) scrollView_ = gameObject()->GetComponentInParent<UIScrollView>();
    return scrollView_.get();
}

void UICenterOnChild::OnEnable() {
    if (UIScrollView* sv = scrollView()) sv->centerOnChild = this;
}

void UICenterOnChild::OnDisable() {
    // Clears the slot only if it still points here, so another component that registered later
    // keeps its place.
    if (UIScrollView* sv = scrollView_.get(); sv && sv->centerOnChild.get() == this)
        sv->centerOnChild.reset();
}

void UICenterOnChild::Recenter() {
    UIScrollView* sv = scrollView();
    UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return;
    auto corners = panel->worldCorners();
    Vector3 center = (corners[2] + corners[0]) * 0.5f;
    // Lean towards where the momentum would carry the content.
    Vector3 momentum = sv->currentMomentum() * sv->momentumAmount;
    Vector3 carried = UIScrollView::SpringDampen(momentum, 9, 2);
    // Content moving right brings children from the left to the middle, so the search point shifts
    // against the motion: a carried x of 500 moves it 5 units left.
    Vector3 picking = center - carried * 0.01f;
    Transform* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Transform* t : transform()->children()) {
        if (!t->gameObject()->activeInHierarchy()) continue;
        Vector3 d = t->position() - picking;
        float sq = d.x * d.x + d.y * d.y;
        // The strict comparison lets the earlier child win a tie. With no active child, closest
        // stays null and CenterOn reports nullptr.
        if (sq < best) {
            best = sq;
            closest = t;
        }
    }
    CenterOn(closest, center);
}

void UICenterOnChild::CenterOn(Transform* target) {
    UIScrollView* sv = scrollView();
    UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!panel) return;
    auto corners = panel->worldCorners();
    CenterOn(target, (corners[2] + corners[0]) * 0.5f);
}

void UICenterOnChild::CenterOn(Transform* target, Vector3 panelCenter) {
    UIScrollView* sv = scrollView();
    UIPanel* panel = sv ? sv->panel() : nullptr;
    if (target && panel) {
        Transform* pt = panel->transform();
        centered_ = target->gameObject();
        Vector3 offset =
            pt->InverseTransformPoint(target->position()) - pt->InverseTransformPoint(panelCenter);
        if (!sv->canMoveHorizontally()) offset.x = 0;
        if (!sv->canMoveVertically()) offset.y = 0;
        offset.z = 0;
        // The panel's local position moves in its parent's units.
        Vector3 s = pt->localScale();
        offset = {offset.x * s.x, offset.y * s.y, 0};
        // The panel moves against the offset: at scale 1, a target 100 units right of the centre
        // sends the panel 100 units left.
        SpringPanel::Begin(panel->gameObject(), pt->localPosition() - offset, springStrength)->onFinished =
            onFinished;
    } else {
        centered_.reset();
    }
    if (onCenter) onCenter(centered_.get());
}

}  // namespace eng
