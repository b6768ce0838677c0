/*
 * Plays a skeleton's animations through an AnimationState and draws the sprite that goes with
 * them. Initialize looks the skeleton up by name in the animation module's library, hands it to
 * the state and starts the stored animation on track 0. While enabled, the component is registered
 * with the module, whose Tick calls advance the tracks; Draw then reads track 0 to choose the
 * sprite.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationModule.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderModule.h"

namespace eng {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    initialized_ = true;
    state_.Reset();
    // Stays null without an engine, without the module or for an unknown name; the state then
    // still gets the name and runs with null data.
    std::shared_ptr<const SkeletonData> data;
    if (Engine::Exists())
        if (auto* m = Engine::Get().GetModule<AnimationModule>())
            data = m->library().FindSkeleton(asset_.name);
    if (!data) {
        std::string shown = asset_.empty() ? "(none)" : asset_.name;
        AnimationModule::WarnOnce("skeleton " + asset_.name,
                                  "Animation: no skeleton \"" + shown +
                                      "\" in skeletons.json; its animations play as 1 s "
                                      "placeholders");
    }
    state_.set_data(std::move(data), asset_.name);
    if (!startingAnimation_.empty()) state_.SetAnimation(0, startingAnimation_, loop_);
}

AnimationState& SkeletonAnimation::state() {
    if (!initialized_) Initialize(false);
    return state_;
}

std::string SkeletonAnimation::AnimationName() const {
    auto e = state_.GetCurrent(0);
    return e ? e->animationName() : std::string{};
}

void SkeletonAnimation::set_AnimationName(const std::string& name) {
    startingAnimation_ = name;
    if (!initialized_) return;
    if (name.empty()) {
        state_.ClearTrack(0);
        return;
    }
    // Naming the animation already on track 0 does not restart it, so a changed loop_ waits for
    // the next start.
    if (AnimationName() != name) state_.SetAnimation(0, name, loop_);
}

std::string SkeletonAnimation::spriteName() const {
    if (auto e = state_.GetCurrent(0); e && !e->sprite().empty()) return e->sprite();
    return state_.data() ? state_.data()->sprite : std::string{};
}

void SkeletonAnimation::Draw(DrawContext& dc) {
    std::string sprite = spriteName();
    auto* m = RenderModule::Current();
    if (sprite.empty() || !m || alpha_ <= 0) return;
    Vector2 size = m->art().Find(sprite).size;
    // Multiplied, not replaced, so an inherited fade carries through: 0.5 from the context and 0.4
    // here draw at 0.2.
    dc.set_alpha(dc.alpha() * alpha_);
    dc.DrawSprite("", sprite, Rect::Centered({0, 0}, size.x, size.y), Color::white());
}

void SkeletonAnimation::Tick(float dt) {
    state_.Update(dt * timeScale_);
}

void SkeletonAnimation::Awake() {
    Initialize(false);
}

void SkeletonAnimation::OnEnable() {
    if (Engine::Exists()) AnimationModule::Get().Register(this);
}

void SkeletonAnimation::OnDisable() {
    if (Engine::Exists())
        if (auto* m = Engine::Get().GetModule<AnimationModule>()) m->Unregister(this);
}

}  // namespace eng
