#pragma once
#include "blocks/BlockBaseCtrl.h"

// The extra-ball pickup: a ball passing through it wins one more ball for the next volley.
class PlusBallBlockCtrl : public BlockBaseCtrl {
  public:
    static constexpr float kFlightSeconds = 0.3f;
    // Full turns of the spin, and its speed in degrees per second.
    static constexpr float kSpinTurns = 10;
    static constexpr float kSpinDegreesPerSecond = 100;

    // Where the ball count is shown ("UI_Ball_Pos").
    eng::Ref<eng::GameObject> _objTarget;

    void Start() override;
    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
    bool isGameOverBlock() override { return false; }
    void DoEndLine() override { MovePlusBlock(); }
    void SetBoxCollider(bool on) override;
    void HitBomb(int damage) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    void MovePlusBlock();
    void PlusBall();
    void CheckBall(eng::GameObject* ball);
    void FinishMoveTo();

  private:
    void Spin();
    void FlyToCounter();
    eng::Vector2 TargetPos() const;
};
