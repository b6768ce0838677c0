#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

// A sprite of the art manifest drawn centred on its object, at its native size unless given one.
class SpriteRenderer : public Drawable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite) : sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string name) { sprite_ = std::move(name); }
    // An atlas of the manifest to take the sprite from (empty: the common sprites).
    const std::string& atlas() const { return atlas_; }
    void set_atlas(std::string a) { atlas_ = std::move(a); }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    // The drawn size in local units: the one set, else the manifest's.
    Vector2 size() const;
    void set_size(Vector2 s) {
        size_ = s;
        sized_ = true;
    }
    bool flipX() const { return flipX_; }
    void set_flipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void set_flipY(bool v) { flipY_ = v; }
    int sortingLayer() const { return sortingLayer_; }
    void set_sortingLayer(int l) { sortingLayer_ = l; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }

    void Draw(DrawContext& dc) override;
    DrawOrder drawOrder() const override { return {sortingLayer_, sortingOrder_}; }

  private:
    std::string sprite_;
    std::string atlas_;
    Color color_ = Color::white();
    Vector2 size_;
    bool sized_ = false;
    bool flipX_ = false, flipY_ = false;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace eng
