#pragma once
#include "blocks/BlockBaseCtrl.h"

namespace eng {
class SkeletonAnimation;
}

// The gold coin the turn start places on free cells: a ball touching it picks up one gold unit.
class GoldBlockCtrl : public BlockBaseCtrl {
  public:
    eng::Ref<eng::SkeletonAnimation> CoinAni;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
    bool isGameOverBlock() override { return false; }
    void SetBoxCollider(bool on) override;
    void HitBomb(int damage) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    void CheckBall(eng::GameObject* ball);
    void CoinGetAnimation();
    void CalcGold();
    void CoinGetEndAnimation();
};
