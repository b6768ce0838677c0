/*
 * Keeps a skeleton animation and an animation name; setAni ignores its argument and changes
 * neither.
 */
#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

// An inert background animation holder.
class BGAni : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> Player;
    std::string cur_animation;
    void setAni(const std::string&) {}
};
