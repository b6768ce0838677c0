#pragma once
#include <array>
#include <string>

#include "blocks/BlockBaseCtrl.h"
#include "engine/core/EngineLocal.h"

// The gear: spins without end one way or the other, so balls glance off a turning shape. It never ends a
// game.
class RotationBlockCtrl : public BlockBaseCtrl {
  public:
    // Degrees a second of every gear; the tuning panel changes it.
    static constexpr float kGearSpeedStart = 10;
    static inline float GearSpeed = kGearSpeedStart;
    std::array<std::string, 2> sprRotation{"gear_0", "gear_1"};
    // +360 or -360: the spin's amount and direction.
    float MyAngle = 360;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    bool isGameOverBlock() override { return false; }
    void DoEndLine() override;
    void EndHpZeorAction() override;
    int SetImageRotation();
    // The endless spin by MyAngle at GearSpeed.
    void Spin();
};
inline const eng::ResetWithEngineTo<RotationBlockCtrl::GearSpeed, RotationBlockCtrl::kGearSpeedStart>
    kResetGearSpeed;
