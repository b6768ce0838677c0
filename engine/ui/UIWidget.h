#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UIGeometry.h"

namespace eng {

class UIPanel;
class DrawContext;

// Base of everything the interface draws: a rectangle of width x height around its pivot, with a depth
// inside its panel, a colour and an alpha.
class UIWidget : public Drawable {
  public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    int depth() const { return depth_; }
    void set_depth(int d) { depth_ = d; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void set_alpha(float a) { color_.a = a; }
    int width() const { return width_; }
    void set_width(int w) { width_ = std::max(w, 2); }
    int height() const { return height_; }
    void set_height(int h) { height_ = std::max(h, 2); }
    void SetDimensions(int w, int h) {
        set_width(w);
        set_height(h);
    }
    Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Pivot pivot() const { return pivot_; }
    void set_pivot(Pivot p) { pivot_ = p; }
    // (0, 0) bottom left to (1, 1) top right.
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }
    static Vector2 PivotOffset(Pivot p);

    // The rectangle in the object's local space.
    UIRect localRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const;
    // The corners of a local rectangle of t in the world (z of t's origin).
    static std::array<Vector3, 4> CornersOf(const Transform& t, const UIRect& local);
    Vector3 worldCenter() const;

    // The nearest panel at or above this object.
    UIPanel* panel() const;
    // Alpha times every enclosing panel's alpha.
    float finalAlpha() const;
    // Orders hits: panel depth first, then widget depth.
    int raycastDepth() const;
    // Active, enabled and not fully transparent.
    bool isVisible() const;

    // Entirely outside the clip region of an enclosing panel.
    bool IsClippedOut() const;
    // World rectangle of the widget (axis aligned).
    UIRect worldRect() const;

    // Cuts to the enclosing panels' regions and fades by their alpha, then draws through OnDraw.
    void Draw(DrawContext& dc) final;
    DrawOrder drawOrder() const override;

  protected:
    // Draws in the object's local space; `tint` is the colour with the final alpha.
    virtual void OnDraw(DrawContext& dc, Color tint) {}

    int depth_ = 0;
    Color color_ = Color::white();
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;

  private:
    // Lookups cached until the transforms, the size or the set of panels change.
    mutable uint64_t panelVersion_ = 0, panelGeneration_ = 0;
    mutable Ref<UIPanel> panel_;
    mutable uint64_t cornersVersion_ = 0;
    mutable UIRect cornersRect_;
    mutable std::array<Vector3, 4> corners_;
};

}  // namespace eng
