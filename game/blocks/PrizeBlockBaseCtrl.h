#pragma once
#include <string>

#include "blocks/BlockBaseCtrl.h"

// A one-hit box that wins a reward box of its grade, broken or at the end line; the turn start opens it.
class PrizeBlockBaseCtrl : public BlockBaseCtrl {
  public:
    std::string strBoxGold = "Gold";
    std::string strBoxRainbow = "Rainbow";
    std::string strBoxSilver = "Silver";
    std::string BoxName;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void SetHp(int level) override { set_BlockHp(1); }
    bool isGameOverBlock() override { return false; }
    void DoEndLine() override;
    void StartHpZeorAction() override;
    void EndHpZeorAction() override;
    void GetBlock_Marshmellow() override;
    virtual void AddListPrize() {}

  protected:
    // A new object of that name under "Prize_reward".
    static eng::GameObject* NewPrizeObject(const char* name);
};
