#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"

class BlockMgr;

// Pushes every row of the board up by whole lines with staggered tweens (the newest row first), clears the
// rows that end at or above the new-row line, lets the chameleons re-pick their look and, once every active
// chameleon has finished, calls `done`. The tweens and the wait belong to `owner`, which must stay active
// until the push ends. One push at a time per owner. With no row on the board the top step runs at once.
class RowPush {
  public:
    struct Options {
        int lines = 2;
        // Called after each finished row tween has been counted (and, at the last, the top cleared).
        std::function<void()> afterMoveEnd;
        std::function<void()> done;
    };
    static void Start(eng::Component& owner, BlockMgr& board, Options options);

    // True while a chameleon of the board that is active in the scene has not finished its change.
    static bool ChameleonsBusy(const BlockMgr& board);

  private:
    struct State;
    static void MoveEnd(eng::Component& owner, BlockMgr& board, const std::shared_ptr<State>& state);
    static void ClearTop(eng::Component& owner, BlockMgr& board, const std::shared_ptr<State>& state);
    static eng::Routine WaitChameleons(eng::Ref<BlockMgr> board, std::shared_ptr<State> state);
};
