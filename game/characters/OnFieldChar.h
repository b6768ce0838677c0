#pragma once
#include "engine/anim/SkeletonAnimation.h"

class Skill;

// The on-field character of a use, standing on the bottom wall.
namespace OnFieldChar {
// Shows the shared on-field figure with the skill's deck skeleton at x, on the bottom wall; null when the
// scene has none.
eng::SkeletonAnimation* Show(const Skill& skill, float x);
}  // namespace OnFieldChar
