#pragma once
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/res/Resources.h"

// One launch spot of the pudding's row: a touch chooses it, and the balls move there after its animation.
class PuddingBlockCtrl : public eng::Component {
  public:
    static constexpr float kAfterSeconds = 0.3f;

    // The pudding animation played where the spot was tapped.
    eng::Prefab AniPudding;
    eng::Ref<eng::GameObject> objPudding;
    bool bTouch = false;

    void OnPress(bool pressed) override;
    void AniEnd(eng::TrackEntry& entry);

  private:
    eng::Routine Delay();
    void Finish();
};
