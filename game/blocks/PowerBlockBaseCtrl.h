#pragma once
#include <vector>

#include "blocks/BlockBaseCtrl.h"
#include "engine/core/EngineLocal.h"

// The power box: breaking it queues one doubled volley for a later turn start.
class PowerBlockBaseCtrl : public BlockBaseCtrl {
  public:
    // Power skills not yet used, oldest first.
    static inline std::vector<eng::Ref<eng::GameObject>> ListPower;
    // Empties the queue: a new game or game scene starts without the last one's power.
    static void ClearListPower();

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
    void SetHp(int level) override { set_BlockHp(1); }
    bool isGameOverBlock() override { return false; }
    void AddBlockSkill() override;
    void StartHpZeorAction() override;
    void GetBlock_Marshmellow() override;
};
inline const eng::ResetWithEngine<PowerBlockBaseCtrl::ListPower> kResetListPower;
