#pragma once
#include <array>
#include <string>

#include "blocks/BlockBaseCtrl.h"

// The gear: spins without end one way or the other, so balls glance off a turning shape. It never ends a
// game.
class RotationBlockCtrl : public BlockBaseCtrl {
  public:
    // Degrees a second of every gear.
    static constexpr float GearSpeed = 10;
    std::array<std::string, 2> sprRotation{"gear_0", "gear_1"};
    // +360 or -360: the spin's amount and direction.
    float MyAngle = 360;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    bool isGameOverBlock() override { return false; }
    void DoEndLine() override;
    void EndHpZeorAction() override;
    int SetImageRotation();
};
