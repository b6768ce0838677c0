#pragma once
#include <vector>

#include "blocks/PoolMgr.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ParentBlockCtrl;

// Stand-in for the board until the board work lands: only what the play core calls. It fades the game in
// and starts the first game, and stands in for the row move by waiting as long as the move would take.
class BlockMgr : public eng::Component {
  public:
    // The rows on the board, oldest first.
    std::vector<eng::Ref<ParentBlockCtrl>> BlockParent;
    std::vector<eng::Vector3> VecNewBlockPos;

    void Start() override;
    bool isLongBlock(PoolMgr::BlockType kind) const { return false; }
    bool isMoveBlock(PoolMgr::BlockType kind) const { return false; }
    // Composes the new row and moves the board down; the end of the move runs the game-over test.
    void NewDownBlock();
    void CheckBlackHole() {}
    void PushObjectOne(eng::GameObject* obj);

  private:
    eng::Routine FadeIn();
    eng::Routine MoveDown();
};
