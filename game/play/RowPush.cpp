#include "play/RowPush.h"

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

struct RowPush::State {
    Options options;
    int count = 0;
    int rows = 0;
};

void RowPush::Start(eng::Component& owner, BlockMgr& board, Options options) {
    auto state = std::make_shared<State>();
    state->options = std::move(options);
    const int lines = state->options.lines;
    state->rows = static_cast<int>(board.BlockParent.size());
    float delay = 0.2f;
    eng::Ref<BlockMgr> boardRef(&board);
    eng::Ref<eng::Component> ownerRef(&owner);
    for (auto it = board.BlockParent.rbegin(); it != board.BlockParent.rend(); ++it) {
        ParentBlockCtrl* row = it->get();
        delay += 0.05f;
        if (!row) continue;
        row->ParentNum += lines;
        eng::Tween::MoveBy(row->gameObject(), {0, static_cast<float>(lines) * board.DownMoveHeight}, 0.5f)
            .Delay(delay)
            .Ease(eng::Ease::OutQuad)
            .OnComplete(&owner, [ownerRef, boardRef, state] {
                if (ownerRef && boardRef) MoveEnd(*ownerRef, *boardRef, state);
            });
    }
}

void RowPush::MoveEnd(eng::Component& owner, BlockMgr& board, const std::shared_ptr<State>& state) {
    if (state->options.onMoveEnd) state->options.onMoveEnd();
    if (++state->count == state->rows) {
        state->count = 0;
        const float top = board.VecNewBlockPos.empty() ? 0.f : board.VecNewBlockPos[0].y;
        std::vector<eng::Ref<ParentBlockCtrl>> rows = board.BlockParent;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (ParentBlockCtrl* row = it->get(); row && row->transform()->position().y >= top - 10.f)
                board.PushOneLine(row->gameObject());
        for (auto& row : board.BlockParent)
            if (row)
                for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
                    c->DoChameleon(row.get());
        owner.StartCoroutine(WaitChameleons(eng::Ref<BlockMgr>(&board), state));
    }
    if (state->options.collidersEachMove && !board.BlockParent.empty())
        if (ParentBlockCtrl* oldest = board.BlockParent.front().get())
            for (BlockBaseCtrl* b : oldest->gameObject()->GetComponentsInChildren<BlockBaseCtrl>())
                if (b != oldest) b->SetBoxCollider(true);
}

bool RowPush::ChameleonsBusy(const BlockMgr& board) {
    for (auto& row : board.BlockParent)
        if (row)
            for (ChameleonCtrl* c : row->gameObject()->GetComponentsInChildren<ChameleonCtrl>())
                if (!c->isCreateFinish) return true;
    return false;
}

eng::Routine RowPush::WaitChameleons(eng::Ref<BlockMgr> board, std::shared_ptr<State> state) {
    while (board && ChameleonsBusy(*board))
        co_await eng::NextFrame{};
    if (state->options.done) state->options.done();
}
