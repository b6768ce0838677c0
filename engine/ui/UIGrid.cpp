/*
 * Collects the children, orders them and writes a local position for each, cell by cell from the
 * top left, then shifts the block to suit the pivot. This happens at Start, on a direct call to
 * Reposition, or on the next Update after the flag is set, so several requests in one frame cost
 * one layout.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    for (Transform* t : transform()->children())
        if (!hideInactive || t->gameObject()->activeSelf()) list.push_back(t);
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            // The sorts are stable, so children that compare equal keep their order under the
            // parent.
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->gameObject()->name() < b->gameObject()->name();
            });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->localPosition().x < b->localPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                // Larger y comes first, matching the layout, where later rows have lower y.
                return a->localPosition().y > b->localPosition().y;
            });
            break;
        case Sorting::Custom:
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
    }
    return list;
}

void UIGrid::Reposition() {
    // Cleared before the work, so a request made from onReposition survives until the next update.
    repositionNow_ = false;
    std::vector<Transform*> list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* t : list) {
        float z = t->localPosition().z;
        // x counts along a line and y counts lines, so the two swap roles when lines are columns.
        Vector3 pos = arrangement == Arrangement::Horizontal ? Vector3{cellWidth * x, -cellHeight * y, z}
                                                             : Vector3{cellWidth * y, -cellHeight * x, z};
        t->set_localPosition(pos);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // The shift spans first to last cell position, not the outer cell edges. Five children in rows
    // of 3 with 200-unit cells give maxX 2 and maxY 1; a pivot offset of (0.5, 0.5) makes fx 200
    // and fy -100, so columns land at -200, 0, 200 and rows at 100, -100.
    if (pivot != UIWidget::Pivot::TopLeft) {
        Vector2 po = UIWidget::PivotOffset(pivot);
        float fx, fy;
        if (arrangement == Arrangement::Horizontal) {
            fx = maxX * cellWidth * po.x;
            fy = -maxY * cellHeight * (1 - po.y);
        } else {
            fx = maxY * cellWidth * po.x;
            fy = -maxX * cellHeight * (1 - po.y);
        }
        for (Transform* t : list) {
            Vector3 p = t->localPosition();
            t->set_localPosition({p.x - fx, p.y - fy, p.z});
        }
    }
    if (onReposition) onReposition();
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::Update() {
    if (repositionNow_) Reposition();
}

}  // namespace eng
