#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/UIGeometry.h"

namespace eng {

// Groups the widgets below it (up to the next panel): they draw in the panel's depth order, take its
// alpha and, with clipping on, only show (and take touches) inside its clip region.
class UIPanel : public Component {
  public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    int depth() const { return depth_; }
    void set_depth(int d) { depth_ = d; }
    float alpha() const { return alpha_; }
    void set_alpha(float a) { alpha_ = Mathf::Clamp01(a); }
    // Alpha times every enclosing panel's.
    float finalAlpha() const;

    Clipping clipping() const { return clipping_; }
    void set_clipping(Clipping c) { clipping_ = c; }
    bool hasClipping() const { return clipping_ == Clipping::SoftClip; }
    // Centre and size of the clip region in the panel's local space, before the offset.
    UIRect baseClipRegion() const { return baseClipRegion_; }
    void set_baseClipRegion(UIRect r) { baseClipRegion_ = r; }
    void SetClipRegion(Vector2 center, Vector2 size) { baseClipRegion_ = UIRect::FromCenter(center, size); }
    // Moves the region over the content; scroll views move the panel one way and the offset the other.
    Vector2 clipOffset() const { return clipOffset_; }
    void set_clipOffset(Vector2 o);
    Vector2 clipSoftness{4, 4};
    // The region with the offset, local space.
    UIRect finalClipRegion() const;
    // The region in world space (axis aligned).
    UIRect worldClipRect() const;
    std::array<Vector3, 4> worldCorners() const;
    // Inside this panel's region and every enclosing clipping panel's.
    bool IsVisible(Vector3 worldPos) const;
    // World rectangle that everything drawn by this panel is cut to; nullopt-like `clipped` false when free.
    bool EffectiveClip(UIRect& out) const;

    // How far content spanning [min, max] (panel local) must move to sit inside the region.
    Vector2 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

    // Called whenever the clip offset changes.
    std::function<void(UIPanel*)> onClipMove;

    // The nearest panel at or above t.
    static UIPanel* Find(const Transform* t);
    // Changes whenever a panel is made or destroyed (what cached lookups of Find depend on).
    static uint64_t generation() { return generation_; }
    // The nearest panel above this one's object.
    UIPanel* parentPanel() const;

    UIPanel() { ++generation_; }
    ~UIPanel() override { ++generation_; }

  private:
    int depth_ = 0;
    float alpha_ = 1;
    Clipping clipping_ = Clipping::None;
    UIRect baseClipRegion_{-360, -640, 360, 640};
    Vector2 clipOffset_{};
    static inline uint64_t generation_ = 0;
    // Lookups cached until the transforms or the set of panels change.
    mutable uint64_t parentVersion_ = 0, parentGeneration_ = 0;
    mutable Ref<UIPanel> parent_;
    mutable uint64_t cornersVersion_ = 0;
    mutable UIRect cornersRegion_;
    mutable std::array<Vector3, 4> corners_;
};

}  // namespace eng
