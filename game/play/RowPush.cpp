/*
 * Moves the board's rows with one tween each and runs the follow-up steps once the last tween
 * ends. Start counts the rows, MoveEnd counts the finished tweens, and ClearTop removes the rows
 * that got too high and starts the chameleons. WaitChameleons then polls until they are done and
 * calls the final callback. One State, shared by the callbacks and the coroutine, carries the
 * counts and options through the push.
 */
#include "play/RowPush.h"

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kFirstDelay = 0.2f;
constexpr float kDelayStep = 0.05f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kTopSlack = 10.f;
}  // namespace

// Held by shared_ptr because the tweens and the wait outlive the call to Start.
struct RowPush::State {
    Options options;
    int count = 0;
    int rows = 0;
};

void RowPush::Start(eng::Component& owner, BlockMgr& board, Options options) {
    auto state = std::make_shared<State>();
    state->options = std::move(options);
    const int lines = state->options.lines;
    float delay = kFirstDelay;
    eng::Ref<BlockMgr> boardRef(&board);
    eng::Ref<eng::Component> ownerRef(&owner);
    std::vector<eng::Ref<ParentBlockCtrl>> rows = board.BlockParent;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        ParentBlockCtrl* row = it->get();
        if (!row) continue;
        ++state->rows;
        // The row number changes at once, while the object itself moves later.
        row->ParentNum += lines;
        // Added before use, so the first row starts at 0.25 s and the second at 0.30 s; each takes
        // 0.5 s to move.
        delay += kDelayStep;
        eng::Tween::MoveBy(row->gameObject(), {0, static_cast<float>(lines) * board.DownMoveHeight},
                           kMoveSeconds)
            .Delay(delay)
            .Ease(eng::Ease::OutQuad)
            .OnComplete(&owner, [ownerRef, boardRef, state] {
                // The references are checked because the owner or the board may be gone by the
                // time the tween ends.
                if (ownerRef && boardRef) MoveEnd(*ownerRef, *boardRef, state);
            });
    }
    if (state->rows == 0) ClearTop(owner, board, state);
}

void RowPush::MoveEnd(eng::Component& owner, BlockMgr& board, const std::shared_ptr<State>& state) {
    // With three rows, the first two calls only count and the third clears the top.
    if (++state->count == state->rows) {
        state->count = 0;
        ClearTop(owner, board, state);
    }
    if (state->options.afterMoveEnd) state->options.afterMoveEnd();
}

void RowPush::ClearTop(eng::Component& owner, BlockMgr& board, const std::shared_ptr<State>& state) {
    if (!board.VecNewBlockPos.empty()) {
        // The slack lets a row that stops slightly low still count: with the new-row line at 400,
        // rows from 390 upwards are pushed out.
        const float top = board.VecNewBlockPos[0].y - kTopSlack;
        // Loops over a copy, so that PushOneLine may change BlockParent meanwhile.
        std::vector<eng::Ref<ParentBlockCtrl>> rows = board.BlockParent;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (ParentBlockCtrl* row = it->get(); row && row->transform()->position().y >= top)
                board.PushOneLine(row->gameObject());
    }
    // Only the chameleons on show change; a hidden one would never finish.
    for (auto& row : board.BlockParent)
        if (row)
            for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>(false))
                c->DoChameleon(row.get());
    owner.StartCoroutine(WaitChameleons(eng::Ref<BlockMgr>(&board), state));
}

bool RowPush::ChameleonsBusy(const BlockMgr& board) {
    for (auto& row : board.BlockParent)
        if (row)
            for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>(false))
                if (!c->isCreateFinish) return true;
    return false;
}

// The parameters are taken by value, so the coroutine keeps its own references across frames.
eng::Routine RowPush::WaitChameleons(eng::Ref<BlockMgr> board, std::shared_ptr<State> state) {
    while (board && ChameleonsBusy(*board))
        co_await eng::NextFrame{};
    // Also reached when the board disappears during the wait, so the caller is still told.
    if (state->options.done) state->options.done();
}
