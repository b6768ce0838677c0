/*
 * Turns the touch being dispatched into the bar's value: the finger's world position is taken into
 * the widget's local space and measured along fillDirection as a share of its rectangle.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace eng {

void UISlider::OnPress(bool pressed) {
    if (pressed) SetFromTouch();
}

void UISlider::OnDrag(Vector2) {
    SetFromTouch();
}

void UISlider::SetFromTouch() {
    const UICamera::MouseOrTouch* t = UICamera::currentTouch();
    UICamera* cam = UICamera::current();
    UIWidget* w = backgroundWidget.get() ? backgroundWidget.get() : foregroundWidget.get();
    if (!t || !cam || !w) return;
    Vector3 local = w->transform()->InverseTransformPoint(cam->ScreenToWorld(t->pos));
    UIRect r = w->localRect();
    float v = 0;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            // In a rectangle from -100 to 100, a touch at x = 50 gives 150 / 200 = 0.75;
            // RightToLeft would give 0.25.
            v = (local.x - r.xMin) / r.width();
            break;
        case FillDirection::RightToLeft:
            v = (r.xMax - local.x) / r.width();
            break;
        case FillDirection::BottomToTop:
            v = (local.y - r.yMin) / r.height();
            break;
        case FillDirection::TopToBottom:
            v = (r.yMax - local.y) / r.height();
            break;
    }
    // A finger past either end gives a value outside 0..1, which set_value clamps.
    set_value(v);
}

}  // namespace eng
