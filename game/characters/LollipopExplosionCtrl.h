#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class LollipopSkillAni;

// The explosion over the chosen column: when its animation ends the column takes the blast.
class LollipopExplosionCtrl : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> skelAni;
    eng::Ref<LollipopSkillAni> mySkillAni;
    int nBlockPos = 0;

    void Play();
    void Finish();
};
