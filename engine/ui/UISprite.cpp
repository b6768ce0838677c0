/*
 * Draws the named picture over the widget's rectangle and passes along how much of it to show; a
 * sprite without a name draws nothing.
 */
#include "engine/ui/UISprite.h"

#include "engine/render/DrawContext.h"

namespace eng {

void UISprite::OnDraw(DrawContext& dc, Color tint) {
    if (spriteName_.empty()) return;
    SpriteFill fill;
    // For the other types `fill` keeps its defaults, so fillAmount_ and invert_ have no effect on
    // them.
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0.001f) return;
        fill.amount = fillAmount_;
        fill.invert = invert_;
        switch (fillDirection_) {
            case FillDirection::Horizontal:
                fill.method = SpriteFill::Method::Horizontal;
                break;
            case FillDirection::Vertical:
                fill.method = SpriteFill::Method::Vertical;
                break;
            // Quarter and half sweeps are drawn as a full sweep of the same amount.
            default:
                fill.method = SpriteFill::Method::Radial360;
                break;
        }
    }
    UIRect r = localRect();
    dc.DrawSprite(atlas_, spriteName_, Rect(r.xMin, r.yMin, r.width(), r.height()), tint, fill);
}

}  // namespace eng
