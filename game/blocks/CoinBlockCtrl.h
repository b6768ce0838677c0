#pragma once
#include "blocks/BlockBaseCtrl.h"

// The coin box: one hit point (times the row's multiplier); breaking it pays 30 gold units of the turn.
class CoinBlockCtrl : public BlockBaseCtrl {
  public:
    int nNumberGold = 30;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override { BlockBaseCtrl::initBlock(); }
    void SetHp(int level) override { set_BlockHp(1); }
    bool isGameOverBlock() override { return false; }
    void StartHpZeorAction() override;
    void GetBlock_Marshmellow() override;

    // Adds the gold to the game and answers it truncated (what the burst shows).
    int CalcGold();
    // The gold unit of the turn: the gold table's row at the turn or the nearest below; none gives nullopt.
    static std::optional<float> TurnGold(int turn);
};
