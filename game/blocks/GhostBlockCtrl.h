#pragma once
#include "blocks/BlockBaseCtrl.h"
#include "engine/core/Routine.h"

namespace eng {
class SkeletonAnimation;
}

// The ghost: pulses between faint and solid every 0.2 s and lets balls pass through while they damage it.
class GhostBlockCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<eng::SkeletonAnimation> ghostAni;
    eng::RoutineHandle AlphaCoroutine;
    float falpha = 0.1f;
    eng::Color colorLabel = eng::Color::white();

    void OnEnable() override;
    void BeforeinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
    void SetBoxCollider(bool on) override;
    // Balls always pass through a ghost, also after a skill made blocks solid again.
    void SetColliderTrigger(bool on) override {}
    eng::Routine Controlalpha();

  private:
    void StartPulse();
    bool placed_ = false;
};
