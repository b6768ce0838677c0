#pragma once
#include <array>

#include "blocks/BlockBaseCtrl.h"

namespace eng {
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng
class ParentBlockCtrl;

// The chameleon: balls cannot hurt it; when it changes it turns into another block in its place (one
// cell, or a long or moving block over the free cells beside it) for one volley, linked to it.
class ChameleonCtrl : public BlockBaseCtrl {
  public:
    using Flags = std::array<bool, 7>;

    eng::Ref<eng::SkeletonAnimation> SkelAni;
    int nLeftCount = 0;
    int nRightCount = 0;
    int nLCalPos = 0;
    int nRCalPos = 0;
    eng::Ref<eng::GameObject> objBlock;
    eng::Ref<eng::GameObject> objMakeBlock;
    bool isCreateFinish = true;

    void DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind, int cell) override;
    void initBlock() override;
    void HP_Check(eng::GameObject* ball) override {}

    void DoChameleon(ParentBlockCtrl* row);
    void EndAniChameleon(eng::TrackEntry& entry);
    // The cells the row's other blocks hold.
    void CheckBlockPos(eng::GameObject* row, Flags& flags);
    // Counts the free cells on either side; answers the free run through the chameleon's cell.
    int CheckEmptyPos(const Flags& flags);
    void Mode_1_Block();
    void LongBlock(int run);
    void MoveBlock(int run);
    void CalcBlockPos(int n);
    eng::GameObject* CreateBlock(eng::Transform* row, PoolMgr::BlockType kind);
    void initPos(eng::GameObject* block, float y, eng::Vector3 position);
    void SetchamelCtrl(BlockBaseCtrl& block) { block.set_chamelCtrl(this); }
    void SetobjBlock(eng::GameObject* obj) { objBlock = obj; }
    static void SetbCheckBlock(Flags& flags, int cell);

    // The span rule, shared with the moving-block makers.
    static void Span(int cell, int left, int right, int n, int& lo, int& hi);

  private:
    void Change();
    // The made block takes the chameleon's hit points and its link.
    void Adopt(BlockBaseCtrl& made);
    eng::Ref<ParentBlockCtrl> row_;
};
