/*
 * Forwards an object's presses, drags and wheel turns to a scroll view, looking it up through the
 * parents while the reference is empty, and drops the event when that view is missing or not
 * active and enabled.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIScrollView.h"

namespace eng {

UIScrollView* UIDragScrollView::Find() {
    if (!scrollView.get()) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
    return scrollView.get();
}

void UIDragScrollView::Start() {
    Find();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Drag(delta);
}

void UIDragScrollView::OnScroll(float delta) {
    if (UIScrollView* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Scroll(delta);
}

}  // namespace eng
