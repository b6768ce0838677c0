#pragma once
#include <deque>

#include "blocks/BlockBaseCtrl.h"
#include "engine/core/EngineLocal.h"

// The black hole: swallows every ball that touches it for the rest of the volley. One that swallowed a
// ball leaves at the next turn start; a skill hit removes it at once. It never ends a game.
class BlackHoleBaseCtrl : public BlockBaseCtrl {
  public:
    static inline int nDisableBallCount = 0;
    // The floating texts this hole still tracks, oldest first.
    std::deque<eng::Ref<eng::GameObject>> listExplsionText;
    bool isHit = false;
    static constexpr size_t kMaxTexts = 6;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
    bool isGameOverBlock() override { return false; }
    void SetBoxCollider(bool on) override;
    // Balls always fall in, also after a skill made blocks solid again.
    void SetColliderTrigger(bool on) override {}
    void HitBomb(int damage) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void GetBlock_Marshmellow() override;
    void DisableBall(eng::GameObject* obj);
    void GameStartCheck();
};
inline const eng::ResetWithEngine<BlackHoleBaseCtrl::nDisableBallCount> kResetDisabledBallCount;
