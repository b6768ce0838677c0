#pragma once
#include "blocks/BlockBaseCtrl.h"

// A one-hit box that charges every deck skill at once by nReducePercent (and by its own points).
class SkillBlockBaseCtrl : public BlockBaseCtrl {
  public:
    int nReducePercent = 0;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
    void SetHp(int level) override { set_BlockHp(1); }
    bool isGameOverBlock() override { return false; }
    void StartHpZeorAction() override;
    void GetBlock_Marshmellow() override;
    virtual void initReduce() = 0;

    void EndAction();
    void CalcReduceSkillTurn();
};
