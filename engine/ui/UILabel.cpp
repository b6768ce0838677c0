/*
 * Draws text with an optional outline or shadow and records the size it took. OnDraw builds a
 * style from the label's settings, lets ShrunkSize lower the font size when content must fit the
 * box, and in the resizing modes writes the drawn size back to the widget. Those dimensions
 * therefore follow a text change only after the next draw.
 */
#include "engine/ui/UILabel.h"

#include "engine/render/DrawContext.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderModule.h"

namespace eng {

int UILabel::CharacterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float UILabel::ShrunkSize(const TextStyle& style) {
    // Measured again only when what decides the fit changes.
    if (shrinkKey_.text == text_ && shrinkKey_.font == font_ && shrinkKey_.fontSize == fontSize_ &&
        shrinkKey_.width == width_ && shrinkKey_.height == height_ && shrinkKey_.spacingY == spacingY_)
        return shrunkSize_;
    shrinkKey_ = {text_, font_, fontSize_, width_, height_, spacingY_};
    shrunkSize_ = static_cast<float>(fontSize_);
    RenderModule* rm = RenderModule::Current();
    FontLibrary* fonts = rm ? &rm->fonts() : nullptr;
    if (!fonts) return shrunkSize_;
    TextStyle probe = style;
    // The text wraps within the width; while the block is still too tall or too wide, the size drops.
    for (int i = 0; i < 8 && probe.size > 1; ++i) {
        Vector2 size = fonts->Measure(text_, probe);
        // The tighter direction decides: text measured at 200 by 100 in a 200 by 50 box gives 0.5.
        float fit = std::min(size.x > 0 ? width_ / size.x : 1.f, size.y > 0 ? height_ / size.y : 1.f);
        if (fit >= 0.999f) break;
        // Smaller text may wrap into fewer lines, so one step at most about halves the size to
        // avoid overshooting: size 40 becomes 30 at fit 0.75, but 20 at fit 0.3. Rounding down
        // makes each pass lose at least one unit until size 1.
        probe.size = std::max(1.f, std::floor(probe.size * std::max(fit, 0.5f)));
    }
    shrunkSize_ = probe.size;
    return shrunkSize_;
}

void UILabel::OnDraw(DrawContext& dc, Color tint) {
    // Empty text resets the printed sizes but leaves the widget's width and height as they were.
    if (text_.empty()) {
        printedSize_ = {};
        printedFontSize_ = 0;
        return;
    }
    TextStyle style;
    style.font = font_;
    style.size = static_cast<float>(fontSize_);
    style.color = tint;
    style.lineSpacing = static_cast<float>(spacingY_);
    Vector2 pv = pivotOffset();
    switch (alignment_) {
        case Alignment::Left:
            style.alignment = TextAlignment::Left;
            break;
        case Alignment::Right:
            style.alignment = TextAlignment::Right;
            break;
        case Alignment::Center:
            style.alignment = TextAlignment::Center;
            break;
        case Alignment::Automatic:
            // Automatic follows the pivot, so text lines up on the side the widget is anchored by.
            style.alignment = pv.x < 0.25f   ? TextAlignment::Left
                              : pv.x > 0.75f ? TextAlignment::Right
                                             : TextAlignment::Center;
            break;
    }
    // ResizeFreely sets no wrap width, because there the width follows the text.
    if (overflow_ != Overflow::ResizeFreely) style.maxWidth = static_cast<float>(width_);
    // Must follow the maxWidth line, since the fit is measured with wrapping.
    if (overflow_ == Overflow::ShrinkContent) style.size = ShrunkSize(style);
    // The text block is placed by the widget's pivot, like the widget's own rectangle.
    Vector2 at{0, 0};
    if (effectStyle_ == Effect::Outline) {
        style.outline = std::max(1.f, effectDistance_.x);
        style.outlineColor = effectColor_;
        style.outlineColor.a *= tint.a;
    } else if (effectStyle_ == Effect::Shadow) {
        // Drawn before the main text so that it lies underneath. Its alpha is scaled by the
        // tint's, so it fades with the widget: 0.5 under a tint of 0.5 gives 0.25.
        TextStyle shadow = style;
        shadow.color = effectColor_;
        shadow.color.a *= tint.a;
        dc.DrawText(text_, shadow, at + Vector2{effectDistance_.x, -effectDistance_.y}, pv);
    }
    printedSize_ = dc.DrawText(text_, style, at, pv);
    printedFontSize_ = style.size;
    if (overflow_ == Overflow::ResizeFreely) {
        // Rounded up so the box is not smaller than the text, and kept at 2 or more: 120.3 becomes
        // 121.
        width_ = std::max(2, static_cast<int>(std::ceil(printedSize_.x)));
        height_ = std::max(2, static_cast<int>(std::ceil(printedSize_.y)));
    } else if (overflow_ == Overflow::ResizeHeight) {
        height_ = std::max(2, static_cast<int>(std::ceil(printedSize_.y)));
    }
}

}  // namespace eng
