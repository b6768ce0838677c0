#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A strawberry rising during the roll cake's use: it pops up, climbs and fades with its trail.
class RollCakeStrawCtrl : public eng::Component {
  public:
    eng::Ref<eng::GameObject> tailParticle;
    float RandomSpeed = 0;

    void PlayTween();
    void FinishScale();
};
