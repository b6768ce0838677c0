/*
 * Replaces the chameleon with a randomly chosen block when its "active" animation ends. Change
 * first marks which of the row's seven cells are taken, then measures the free run around the
 * chameleon, and the run's length decides which kinds of block are possible. The left and right
 * counts from that measurement stay in members, because CalcBlockPos later uses them to place a
 * long block. Whatever was made, the chameleon is then hidden, and single and long blocks keep a
 * link back to it.
 */
#include "blocks/ChameleonCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/LongBlockBaseCtrl.h"
#include "blocks/MoveBaseChameleon.h"
#include "blocks/MoveBlockBaseCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "common/PlayNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "play/GameMgr.h"

using BT = PoolMgr::BlockType;

namespace {
BlockMgr* Board() {
    return GameMgr::Instance()->BlockMgr();
}
}  // namespace

void ChameleonCtrl::DoinitPop(eng::Transform*, BT, int cell) {
    transform()->set_position(CellPos(cell));
}

void ChameleonCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    objBlock = nullptr;
    isCreateFinish = true;
    if (SkelAni) SkelAni->state().SetAnimation(0, "wait", true);
}

// Change runs when the animation completes, or at once when there is no skeleton or no track
// entry.
void ChameleonCtrl::DoChameleon(ParentBlockCtrl* row) {
    isCreateFinish = false;
    row_ = row;
    auto entry = SkelAni ? SkelAni->state().SetAnimation(0, "active", false) : nullptr;
    if (!entry) {
        Change();
        return;
    }
    eng::Ref<ChameleonCtrl> self = this;
    // The callback can fire after the chameleon is gone or has been set up anew. The reference
    // covers the first case; initBlock raises isCreateFinish, which covers the second and also
    // stops a repeated completion.
    entry->Complete.Add([self](eng::TrackEntry& e) {
        if (self && !self->isCreateFinish) self->EndAniChameleon(e);
    });
}

void ChameleonCtrl::EndAniChameleon(eng::TrackEntry&) {
    Change();
}

void ChameleonCtrl::Change() {
    eng::Debug::Log("EndAniChameleon");
    Flags flags{};
    if (row_) CheckBlockPos(row_->gameObject(), flags);
    int run = CheckEmptyPos(flags);
    if (run >= 3) {
        // The upper bound is excluded, so r is 0 to 10: 3 chances in 11 for a single block, 4 for
        // a long one and 4 for a moving one.
        int r = eng::Random::Range(0, 11);
        if (r <= 2)
            Mode_1_Block();
        else if (r <= 6)
            LongBlock(run);
        else
            MoveBlock(run);
    } else {
        Mode_1_Block();
    }
    isCreateFinish = true;
    gameObject()->SetActive(false);
}

// Cells outside 0 to 6 are ignored, so callers may pass a block's cell number unchecked.
void ChameleonCtrl::SetbCheckBlock(Flags& flags, int cell) {
    if (cell >= 0 && cell < static_cast<int>(flags.size())) flags[static_cast<size_t>(cell)] = true;
}

void ChameleonCtrl::CheckBlockPos(eng::GameObject* row, Flags& flags) {
    flags.fill(false);
    for (BlockBaseCtrl* block : row->GetComponentsInChildren<BlockBaseCtrl>()) {
        // The row itself and parts of other blocks (reels, shields, arrow bodies) hold no cell.
        if (block == this || block->BlockType() == BT::eParentObj || BlockMgr::isSubPart(*block)) continue;
        BT kind = block->BlockType();
        if (BlockMgr::isLongBlock(kind) || BlockMgr::isSlotBlock(kind)) {
            if (auto* l = dynamic_cast<LongBlockBaseCtrl*>(block))
                for (int c : l->nBlockNum)
                    SetbCheckBlock(flags, c);
        } else if (BlockMgr::isMoveBlock(kind)) {
            if (auto* m = dynamic_cast<MoveBlockBaseCtrl*>(block))
                for (int c : m->nBlockNum) {
                    eng::Debug::Log(" move block num = " + std::to_string(c));
                    if (c != -1) SetbCheckBlock(flags, c);
                }
        } else {
            SetbCheckBlock(flags, block->BlockNum());
        }
    }
}

// Cell 3 with cells 0 and 5 taken gives 2 free on the left, 1 on the right and a run of 4. The
// chameleon's own cell is counted without looking at its flag.
int ChameleonCtrl::CheckEmptyPos(const Flags& flags) {
    const int cell = BlockNum();
    nLeftCount = 0;
    for (int c = cell - 1; c >= 0 && !flags[static_cast<size_t>(c)]; --c)
        ++nLeftCount;
    nRightCount = 0;
    for (int c = cell + 1; c < 7 && !flags[static_cast<size_t>(c)]; ++c)
        ++nRightCount;
    return nLeftCount + nRightCount + 1;
}

// Grows from the cell one step at a time, left before right, until n cells are held; when one side
// is used up the other supplies the rest. Cell 3 with 2 free left, 1 free right and n = 4 takes 2,
// 4, then 1, giving 1 to 4. With n = 3 it stops at 2 to 4.
void ChameleonCtrl::Span(int cell, int left, int right, int n, int& lo, int& hi) {
    lo = hi = cell;
    int count = 1;
    for (int i = 1; i <= 7 && count < n; ++i) {
        if (i <= left) {
            lo = cell - i;
            ++count;
        }
        if (count < n && i <= right) {
            hi = cell + i;
            ++count;
        }
    }
}

void ChameleonCtrl::CalcBlockPos(int n) {
    Span(BlockNum(), nLeftCount, nRightCount, n, nLCalPos, nRCalPos);
}

// Called last, once the block is made and placed, so the chameleon's hit points are the ones it
// ends up with.
void ChameleonCtrl::Adopt(BlockBaseCtrl& made) {
    SetchamelCtrl(made);
    SetobjBlock(made.gameObject());
    made.isChameleon = true;
    made.set_BlockHp(BlockHp());
}

eng::GameObject* ChameleonCtrl::CreateBlock(eng::Transform* row, BT kind) {
    PoolMgr* pool = GameMgr::Instance()->PoolMgr();
    eng::GameObject* obj = pool ? pool->PopObject(kind) : nullptr;
    auto* block = obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr;
    // An object without a block component is returned unlinked and not set up, so the caller has
    // to test for the component again.
    if (!block) return obj;
    SetchamelCtrl(*block);
    SetobjBlock(obj);
    block->initPop(row, kind, BlockNum());
    return obj;
}

void ChameleonCtrl::initPos(eng::GameObject* block, float y, eng::Vector3 position) {
    if (block) block->transform()->set_position({position.x, y, position.z});
}

void ChameleonCtrl::Mode_1_Block() {
    static constexpr BT kKinds[] = {BT::eBlock, BT::eFreeze, BT::eRotation, BT::eBlackHole};
    BT kind = kKinds[eng::Random::Range(0, 4)];
    eng::GameObject* obj = CreateBlock(transform()->parent(), kind);
    auto* block = obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr;
    if (!block) return;
    initPos(obj, transform()->position().y, obj->transform()->position());
    Adopt(*block);
}

void ChameleonCtrl::LongBlock(int run) {
    // n runs from 3 to the whole run. In a run of 7, both 6 and 7 end as six cells, which makes
    // that length twice as likely as each other one.
    int n = eng::Random::Range(3, run + 1);
    // Length types 1 to 4 are the long blocks of 3 to 6 cells; a 7-cell run makes a 6-cell block.
    int cells = std::min(n, 6);
    BlockMgr* board = Board();
    if (!board) return;
    eng::GameObject* obj = nullptr;
    board->CreateLongType(transform()->parent()->gameObject(), cells - 2, &obj);
    auto* block = obj ? obj->GetComponent<LongBlockBaseCtrl>() : nullptr;
    if (!block) return;
    CalcBlockPos(cells);
    // The list is rewritten to match the new place, since CheckBlockPos reads it to learn which
    // cells a long block holds.
    block->nBlockNum.clear();
    for (int c = nLCalPos; c <= nRCalPos; ++c)
        block->nBlockNum.push_back(c);
    float x = 0;
    // An odd length has a middle cell to stand on: cells 2 to 4 centre on 3, and 1 to 5 also on 3.
    // An even length, such as 1 to 4, has its middle between two cells, so MidX supplies it.
    if (cells == 3)
        x = CellPos((nLCalPos + nRCalPos) / 2).x;
    else if (cells == 5)
        x = CellPos(nLCalPos + 2).x;
    else
        x = LongBlockBaseCtrl::MidX(nLCalPos, nRCalPos);
    eng::Vector3 line = CellPos(0);
    // Only x and z come from the position passed in; the height is the chameleon's own.
    initPos(obj, transform()->position().y, {x, line.y, line.z});
    Adopt(*block);
}

void ChameleonCtrl::MoveBlock(int run) {
    int n = eng::Random::Range(3, run + 1);
    if (!objMakeBlock) objMakeBlock = eng::GameObject::Find(PlayNames::kMakeBlock);
    if (!objMakeBlock) return;
    MoveBaseChameleon* maker = nullptr;
    // The maker object carries several makers, told apart by length; should two share a length,
    // the last one is used.
    for (MoveBaseChameleon* m : objMakeBlock->GetComponents<MoveBaseChameleon>())
        if (m->LongLength() == std::min(n, 6)) maker = m;
    if (!maker) return;
    eng::GameObject* row = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    // init has to come first, as it tells the maker which chameleon, row and length to work with.
    maker->init(this, row, maker->LengthType(), std::min(n, 6));
    maker->MakeMoveBlock();
}
