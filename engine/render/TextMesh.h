/*
 * Holds the settings of one piece of world text. The setters only store values; Draw() gathers
 * them through style() each time it runs, so a change needs no refresh and shows at the next draw.
 */
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"

namespace eng {

// Text in the world, anchored at its object.
class TextMesh : public Drawable {
  public:
    // The order is part of the arithmetic: Draw() takes the column from the value modulo 3 and the
    // row from the value divided by 3, so keep rows of three, top to bottom.
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    const Font& font() const { return font_; }
    void set_font(Font f) { font_ = std::move(f); }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int s) { fontSize_ = s; }
    // World units per font pixel.
    float characterSize() const { return characterSize_; }
    void set_characterSize(float s) { characterSize_ = s; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    Anchor anchor() const { return anchor_; }
    void set_anchor(Anchor a) { anchor_ = a; }
    TextAlignment alignment() const { return alignment_; }
    void set_alignment(TextAlignment a) { alignment_ = a; }
    float outline() const { return outline_; }
    void set_outline(float w) { outline_ = w; }
    Color outlineColor() const { return outlineColor_; }
    void set_outlineColor(Color c) { outlineColor_ = c; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }

    // Size and outline both come out scaled by characterSize: at 0.25 a font size of 32 gives 8
    // and an outline of 2 gives 0.5.
    TextStyle style() const;
    void Draw(DrawContext& dc) override;
    // The layer is fixed at 0; only the order within it can be set.
    DrawOrder drawOrder() const override { return {0, sortingOrder_}; }

  private:
    std::string text_;
    Font font_;
    int fontSize_ = 32;
    float characterSize_ = 1;
    Color color_ = Color::white();
    Anchor anchor_ = Anchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Center;
    float outline_ = 0;
    Color outlineColor_ = Color::black();
    int sortingOrder_ = 0;
};

}  // namespace eng
