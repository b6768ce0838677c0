/*
 * Keeps a fixed set of children going round under a scroll view, moving each by the length of the
 * whole row when it falls too far from the panel's centre. Sorting finds the scroll view and
 * panel, fills children_ and lays the items out; WrapContent relies on all of these. After Start,
 * wrapping is driven by the panel's clip callback and by LateUpdate. onInitializeItem is told
 * whenever an item gets a new place, so that its content can be filled in.
 */
#include "engine/ui/UIWrapContent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace eng {

// Returns false without a scroll view or panel, and the sort methods then leave the children
// untouched. A movement other than Horizontal is handled as vertical.
bool UIWrapContent::CacheScrollView() {
    scroll_ = gameObject()->GetComponentInParent<UIScrollView>();
    if (!scroll_.get()) return false;
    panel_ = scroll_->panel();
    horizontal_ = scroll_->movement == UIScrollView::Movement::Horizontal;
    return panel_.get() != nullptr;
}

void UIWrapContent::Start() {
    // Sorting comes first because it sets panel_, without which WrapContent returns at once.
    // firstTime_ is still true for that first wrap, so items already in range are reported too.
    SortBasedOnScrollMovement();
    WrapContent();
    if (UIPanel* p = panel_.get()) {
        Ref<UIWrapContent> self(this);
        p->onClipMove = [self](UIPanel*) {
            if (UIWrapContent* w = self.get(); w && w->isActiveAndEnabled()) w->WrapContent();
        };
    }
    firstTime_ = false;
}

void UIWrapContent::LateUpdate() {
    UIPanel* p = panel_.get();
    if (!p) return;
    auto corners = p->worldCorners();
    Vector3 center = transform()->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    if ((center - lastCenter_).magnitude() > 0.01f) WrapContent();
}

void UIWrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    std::vector<Transform*> list(transform()->children().begin(), transform()->children().end());
    bool h = horizontal_;
    std::stable_sort(list.begin(), list.end(), [h](Transform* a, Transform* b) {
        // Left to right, or top to bottom, where a larger y comes first. The stable sort keeps the
        // child order of items at the same place.
        return h ? a->localPosition().x < b->localPosition().x : a->localPosition().y > b->localPosition().y;
    });
    children_.assign(list.begin(), list.end());
    ResetChildPositions();
}

void UIWrapContent::SortAlphabetically() {
    if (!CacheScrollView()) return;
    std::vector<Transform*> list(transform()->children().begin(), transform()->children().end());
    std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
        return a->gameObject()->name() < b->gameObject()->name();
    });
    children_.assign(list.begin(), list.end());
    ResetChildPositions();
}

void UIWrapContent::ResetChildPositions() {
    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* t = children_[i].get();
        if (!t) continue;
        // With itemSize 100, slot 2 goes to x = 200 in a horizontal row or y = -200 in a vertical
        // one. Any offset across the scroll direction is cleared.
        float d = static_cast<float>(i) * itemSize;
        t->set_localPosition(horizontal_ ? Vector3{d, 0, 0} : Vector3{0, -d, 0});
        UpdateItem(t, static_cast<int>(i));
    }
}

void UIWrapContent::UpdateItem(Transform* item, int index) {
    if (!onInitializeItem) return;
    Vector3 p = item->localPosition();
    // Vertical rows run downwards, so y is negated: y = -300 at itemSize 100 is real index 3.
    // `index` is the slot in children_ and does not change when an item wraps.
    int realIndex = horizontal_ ? Mathf::RoundToInt(p.x / itemSize) : Mathf::RoundToInt(-p.y / itemSize);
    onInitializeItem(item->gameObject(), index, realIndex);
}

void UIWrapContent::WrapContent() {
    UIPanel* p = panel_.get();
    if (!p || !scroll_.get()) return;
    // Destroyed children must go first: the count sets the length of the row, and the loop below
    // uses each Transform without a null check.
    std::erase_if(children_, [](const Ref<Transform>& r) { return r.get() == nullptr; });
    // Five items of 100 give extents 250 and span 500, so an item 260 below the centre moves to
    // 240 above it. An item moves by at most one span per call.
    float extents = itemSize * children_.size() * 0.5f;
    float span = extents * 2;
    auto corners = p->worldCorners();
    for (auto& c : corners)
        c = transform()->InverseTransformPoint(c);
    Vector3 center = (corners[0] + corners[2]) * 0.5f;
    bool allWithinRange = true;
    // Equal limits, such as the default 0 and 0, mean no limit.
    bool limited = minIndex != maxIndex;
    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* t = children_[i].get();
        Vector3 pos = t->localPosition();
        float along = horizontal_ ? pos.x : pos.y;
        float c = horizontal_ ? center.x : center.y;
        float distance = along - c;
        if (distance < -extents || distance > extents) {
            float moved = along + (distance < -extents ? span : -span);
            int realIndex =
                horizontal_ ? Mathf::RoundToInt(moved / itemSize) : Mathf::RoundToInt(-moved / itemSize);
            if (!limited || (minIndex <= realIndex && realIndex <= maxIndex)) {
                if (horizontal_)
                    pos.x = moved;
                else
                    pos.y = moved;
                t->set_localPosition(pos);
                UpdateItem(t, static_cast<int>(i));
            } else {
                // The item stays put because its next place lies beyond an end of the list.
                allWithinRange = false;
            }
        } else if (firstTime_) {
            UpdateItem(t, static_cast<int>(i));
        }
        if (cullContent) {
            float lo = (horizontal_ ? corners[0].x : corners[0].y) - itemSize;
            float hi = (horizontal_ ? corners[2].x : corners[2].y) + itemSize;
            // Read again because the item may just have moved. One itemSize of margin keeps items
            // active until they are clear of the region.
            float now = horizontal_ ? t->localPosition().x : t->localPosition().y;
            t->gameObject()->SetActive(now > lo && now < hi);
        }
    }
    // The view is held within its content only while some item was refused a wrap, that is, near
    // an end of a limited list.
    scroll_->restrictWithinPanel = !allWithinRange;
}

}  // namespace eng
