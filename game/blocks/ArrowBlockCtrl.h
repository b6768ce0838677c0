#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"

// An arrow: a numbered block that stops every ball touching it, moves it to its tip and pushes it off in
// one of eight directions. An arrow on an edge cell never points into the side wall.
class ArrowBlockCtrl : public BlockBaseCtrl {
  public:
    static constexpr int nAngle_0 = 0, nAngle_45 = 45, nAngle_90 = 90, nAngle_135 = 135, nAngle_180 = 180,
                         nAngle_225 = 225, nAngle_270 = 270, nAngle_315 = 315, nAngle_360 = 360;
    // How far from the centre a redirected ball is put, along the axes.
    static constexpr float kExit = 30;
    // The push of a volley.
    static constexpr float kForce = 50000;

    eng::Ref<eng::GameObject> objSugar;
    eng::Ref<eng::GameObject> objParentSugar;
    int nArrowAngle = 0;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void AfterinitPop() override;
    void HP_Check(eng::GameObject* ball) override;
    void SetBoxCollider(bool on) override;
    void SetColliderTrigger(bool on) override;

    void SetObjectAngle();
    void ReCalcBlockPos();
    void CalcAngle(const std::vector<int>& list);
    void RotateObject();
    void ChangeBlockAngle(int angle);
    void ChangeAngle(eng::GameObject* ball);
    eng::Vector3 CalcBallPosition(int angle) const;
    static eng::Vector2 Set_vecBlock(int angle);
};
