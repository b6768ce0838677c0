#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Drawable.h"

namespace eng {

// A skeletal animation player: a skeleton from assets/art/skeletons.json and its AnimationState. A missing
// skeleton or animation is logged once and plays as a 1 s placeholder. It draws the sprite of the art
// manifest that the skeleton (or the animation playing on track 0) names, with its alpha.
class SkeletonAnimation : public Drawable {
  public:
    const SkeletonDataAsset& skeletonDataAsset() const { return asset_; }
    // Takes effect at the next Initialize (Initialize(true) to swap the skeleton now).
    void set_skeletonDataAsset(SkeletonDataAsset asset) { asset_ = std::move(asset); }
    // Loads the skeleton; with overwrite, also when already loaded: every track and state handler is dropped
    // and the starting animation (AnimationName, loop) plays again.
    void Initialize(bool overwrite);
    bool valid() const { return initialized_; }

    AnimationState& state();
    // The animation on track 0 (empty when none). Setting it plays it there with `loop` unless it already
    // plays; it is also the starting animation of the next Initialize.
    std::string AnimationName() const;
    void set_AnimationName(const std::string& name);
    bool loop() const { return loop_; }
    void set_loop(bool l) { loop_ = l; }
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s) { timeScale_ = s; }
    float alpha() const { return alpha_; }
    void set_alpha(float a) { alpha_ = a; }
    // The sprite the renderer shows: the current animation's, else the skeleton's; empty when neither.
    std::string spriteName() const;

    int sortingLayer() const { return sortingLayer_; }
    void set_sortingLayer(int l) { sortingLayer_ = l; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int o) { sortingOrder_ = o; }
    void Draw(DrawContext& dc) override;
    DrawOrder drawOrder() const override { return {sortingLayer_, sortingOrder_}; }

    // Advances the tracks by `dt` seconds (times timeScale); the animation module calls it once a frame.
    void Tick(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    SkeletonDataAsset asset_;
    AnimationState state_;
    std::string startingAnimation_;
    bool loop_ = false;
    bool initialized_ = false;
    float timeScale_ = 1;
    float alpha_ = 1;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace eng
