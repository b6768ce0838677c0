#pragma once
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/UIWidget.h"

namespace eng {

// A text widget: UTF-8 text (Hangul included) in a face and weight, a size, a colour and an effect.
class UILabel : public UIWidget {
  public:
    enum class Effect { None, Shadow, Outline };
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right };

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    const Font& font() const { return font_; }
    void set_font(Font f) { font_ = std::move(f); }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int s) { fontSize_ = std::max(1, s); }
    Effect effectStyle() const { return effectStyle_; }
    void set_effectStyle(Effect e) { effectStyle_ = e; }
    Color effectColor() const { return effectColor_; }
    void set_effectColor(Color c) { effectColor_ = c; }
    Vector2 effectDistance() const { return effectDistance_; }
    void set_effectDistance(Vector2 d) { effectDistance_ = d; }
    Overflow overflowMethod() const { return overflow_; }
    void set_overflowMethod(Overflow o) { overflow_ = o; }
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment a) { alignment_ = a; }
    int spacingY() const { return spacingY_; }
    void set_spacingY(int s) { spacingY_ = s; }
    // Number of code points (what a character limit counts).
    static int CharacterCount(const std::string& utf8);
    // The size the text took when last drawn (zero before).
    Vector2 printedSize() const { return printedSize_; }
    // The font size the text was last drawn at: below fontSize() when it was shrunk to fit its box.
    float printedFontSize() const { return printedFontSize_; }

  protected:
    void OnDraw(DrawContext& dc, Color tint) override;

  private:
    float ShrunkSize(const TextStyle& style);
    struct ShrinkKey {
        std::string text;
        Font font;
        int fontSize = -1, width = 0, height = 0, spacingY = 0;
    } shrinkKey_;
    float shrunkSize_ = 0;
    std::string text_;
    Font font_;
    int fontSize_ = 32;
    Effect effectStyle_ = Effect::None;
    Color effectColor_ = Color::black();
    Vector2 effectDistance_{1, 1};
    Overflow overflow_ = Overflow::ShrinkContent;
    Alignment alignment_ = Alignment::Automatic;
    int spacingY_ = 0;
    Vector2 printedSize_{};
    float printedFontSize_ = 0;
};

}  // namespace eng
