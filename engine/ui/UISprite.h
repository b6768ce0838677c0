#pragma once
#include <string>

#include "engine/ui/UIWidget.h"

namespace eng {

// A picture of the art manifest, named by atlas and sprite name, stretched over the widget's rectangle;
// a filled sprite shows only fillAmount of it.
class UISprite : public UIWidget {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::string& atlas() const { return atlas_; }
    void set_atlas(std::string a) { atlas_ = std::move(a); }
    const std::string& spriteName() const { return spriteName_; }
    void set_spriteName(std::string n) { spriteName_ = std::move(n); }
    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillDirection fillDirection() const { return fillDirection_; }
    void set_fillDirection(FillDirection d) { fillDirection_ = d; }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
    bool invert() const { return invert_; }
    void set_invert(bool i) { invert_ = i; }

  protected:
    void OnDraw(DrawContext& dc, Color tint) override;

  private:
    std::string atlas_;
    std::string spriteName_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
};

}  // namespace eng
