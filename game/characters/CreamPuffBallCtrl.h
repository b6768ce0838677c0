#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "play/BallCtrl.h"

namespace eng {
class SkeletonAnimation;
struct Collision2D;
}  // namespace eng
class BlockBaseCtrl;
class GameModeCreamPuff;

// The cream puff fired as a bomb: at its first block it stops and blasts the three-by-three cells around
// that block with the skill's damage, then hands the turn back to the normal mode.
class CreamPuffBallCtrl : public BallCtrl {
  public:
    static constexpr const char* kExplosionPath = "Skill_Resource/CreamPuffExplosion";
    static constexpr int kColumns = 7;

    eng::Ref<GameModeCreamPuff> GMCream;
    eng::Ref<BlockBaseCtrl> BCtrl;
    eng::Ref<eng::GameObject> BlockObject;
    std::array<eng::Vector3, kColumns> vecBlockPos{};
    float BlockWidth = 0, BlockHeight = 0;
    bool First = false;
    float boomMinX = 0, boomMaxX = 0, boomMin_Y = 0, boomMax_Y = 0;
    std::vector<eng::Ref<BlockBaseCtrl>> ListHitBlock;
    eng::Ref<eng::SkeletonAnimation> aniExplosion;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    // The explosion art has ended: the damage, then the hand-back.
    void ExplosionEnd();
    void Reset();

    // The column of a cell hit at x (within 10 of a cell centre), else the nearest column.
    int HitBlockFindPos(float x) const;
    // The column of a long or moving block hit at x (within its half width and 6.5 of a cell centre,
    // the right-hand one where two windows meet), else the nearest column.
    int HitLongBlockFindPos(float x) const;
    void CalcExplosionArea(int column, float y);
    void FindBoomBlock();
    void CheckBoomArea(eng::GameObject* row);

  private:
    void HitBlock(const eng::Collision2D& collision);
    int FindParentPos() const;
    int NearestColumn(float x) const;
    void ExplosionAnimation();
    // The blasted blocks' positions come from the block a shield guards, not from the shield.
    eng::GameObject* MeasuredObject() const;
    eng::Ref<eng::GameObject> explosionObj_;
};
