/*
 * Runs the board's turn end: it brings in a new row, fills it, moves the rows down and gives
 * blocks back to the pool. NewDownBlock composes the row through CreateBlock and starts WitchJump,
 * which reaches MoveBlock directly or by way of EndDouble; the last row's tween then leads to
 * GameOverCheck. Composition shares bCheckBlock, cleared before a row is filled and read by
 * FreeCell, and fDoubleBlockNum, which the warning and the marks read later. When a row is given
 * back its blocks go first, and a row that still has children stays listed. Several kind tests
 * compare BlockType numbers, so they depend on that enumeration's order.
 */
#include "blocks/BlockMgr.h"

#include <algorithm>
#include <memory>

#include "blocks/BlackHoleBaseCtrl.h"
#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockKinds.h"
#include "blocks/CalcBlock.h"
#include "blocks/DoubleEffect_x_Num.h"
#include "blocks/LockBlockBaseCtrl.h"
#include "blocks/LongBlockBaseCtrl.h"
#include "blocks/MoveBlockBaseCtrl.h"
#include "blocks/ParentBlockCtrl.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISprite.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"

using BT = PoolMgr::BlockType;

namespace {
// Dereferences the instance without a test, so callers need a live GameMgr; Note, which can run
// without one, asks Instance() itself.
GameMgr& Gm() {
    return *GameMgr::Instance();
}

// Null when there is no AniMgr or its WitchAni is unset; the turn then runs on without the
// animation.
eng::SkeletonAnimation* Witch() {
    AniMgr* ani = Gm().AniMgr();
    return ani ? ani->WitchAni.get() : nullptr;
}

int K(BT kind) {
    return static_cast<int>(kind);
}

// Both ends belong to the range: In(k, 3, 6) accepts 3, 4, 5 and 6.
bool In(BT kind, int lo, int hi) {
    return K(kind) >= lo && K(kind) <= hi;
}

// Every block component under the row, the row's own included, whether shown or not.
std::vector<BlockBaseCtrl*> BlocksOf(eng::GameObject* row) {
    return row ? row->GetComponentsInChildren<BlockBaseCtrl>(true) : std::vector<BlockBaseCtrl*>{};
}
}  // namespace

// ---------------------------------------------------------------- start-up

void BlockMgr::Awake() {
    VecNewBlockPos.clear();
    for (int i = 0; i < nBlockRow; ++i) {
        // Cells are 95 wide with a gap of 5, so centres lie 100 apart: cell 0 at 47.5 + 13 - 360 =
        // -299.5, cell 6 at 300.5. The shared y is 476 - 47.5 - 9 = 419.5.
        float x = BlockWidth * 0.5f + 13 + static_cast<float>(i) * (BlockWidth + 5) - 360;
        VecNewBlockPos.push_back({x, FirstY - BlockWidth * 0.5f - 9, 0});
    }
    FirstX = VecNewBlockPos[0].x;
    DownMoveHeight = BlockHeight + 5;
}

void BlockMgr::Start() {
    StartCoroutine(FadeIn());
}

// The one-second wait and initFirst happen even without a fade sprite, so the game's start does
// not depend on the UI.
eng::Routine BlockMgr::FadeIn() {
    eng::GameObject* fade = nullptr;
    if (UIMgr* ui = Gm().UIMgr(); ui && ui->sprFade) fade = ui->sprFade->gameObject();
    if (fade) {
        fade->SetActive(true);
        eng::Tween::AlphaTo(fade, 0, 1);
    }
    co_await eng::WaitForSeconds{1};
    // Looked up again, because the UI may have changed while the coroutine was suspended.
    if (UIMgr* ui = Gm().UIMgr(); ui && ui->sprFade) ui->sprFade->gameObject()->SetActive(false);
    Gm().initFirst();
}

::PoolMgr* BlockMgr::Pool() const {
    return Gm().PoolMgr();
}

// ---------------------------------------------------------------- turn end

void BlockMgr::NewDownBlock() {
    eng::Debug::Log("Logic NewDownBlock");
    eng::SkeletonAnimation* witch = Witch();
    if (witch) witch->state().SetAnimation(0, "wait", true);
    // Must come before CreateBlock: FreeCell would otherwise treat the previous row's cells as
    // taken.
    ClearBoolArray(bCheckBlock);
    ParentBlockCtrl* row = PopParent();
    tempParent = row;
    // PopParent returns the row active; it is hidden here while it is filled, and MoveBlock shows
    // it again.
    row->gameObject()->SetActive(false);
    row->gameObject()->set_name("Parent_" + std::to_string(nMakeCount));
    if (::CalcBlock* calc = Gm().CalcBlock(); calc && calc->isExistData(Gm().GameLevel))
        CreateBlock(row->gameObject());
    int jump = eng::Random::Range(0, 2);
    if (SoundMgr* sound = Gm().SoundMgr()) sound->PlaySfxSound(SoundMgr::eSound::Witch_TurnEnd);
    if (witch) {
        auto entry = witch->state().SetAnimation(0, jump == 0 ? "jump" : "jump2", false);
        if (entry) {
            // The callback outlives this call, so it holds a handle it can test instead of a bare
            // this.
            eng::Ref<BlockMgr> self = this;
            entry->Complete.AddOnce([self](eng::TrackEntry& t) {
                if (self) self->JumpEnd(t);
            });
        }
    }
    // Started even without a witch, since this coroutine is what carries the turn on to MoveBlock.
    StartCoroutine(WitchJump());
}

// Takes a row from the pool, or builds one when the pool has none, and lists it last as the
// newest. A caller that wants it on another line has to set ParentNum and relist it with
// InsertBlockParent.
ParentBlockCtrl* BlockMgr::PopParent() {
    eng::GameObject* obj = Pool() ? Pool()->PopObject(BT::eParentObj) : nullptr;
    if (!obj) {
        obj = eng::GameObject::Create(std::string(PlayNames::kBlockRow));
        obj->AddComponent<ParentBlockCtrl>()->set_BlockType(BT::eParentObj);
    }
    ParentBlockCtrl* row = obj->GetComponent<ParentBlockCtrl>();
    eng::GameObject* all = eng::GameObject::Find(PlayNames::kAllBlock);
    obj->transform()->SetParent(all ? all->transform() : nullptr, true);
    obj->SetActive(true);
    BlockParent.push_back(row);
    eng::Vector3 cell0 = VecNewBlockPos[0];
    obj->transform()->set_position({-1000, cell0.y, cell0.z});
    // Counts the lines left: 8 on entry, 7 after the first move, 1 after the seventh. The eighth
    // move switches the row's colliders off and brings it to 0.
    row->ParentNum = nBlockColumn;
    return row;
}

void BlockMgr::InsertBlockParent(int line, ParentBlockCtrl* row) {
    // PopParent has already listed it at the end: it is listed once, among the rows in line order.
    std::erase_if(BlockParent, [row](const eng::Ref<ParentBlockCtrl>& r) { return r.get() == row; });
    auto at = std::find_if(BlockParent.begin(), BlockParent.end(),
                           [line](const eng::Ref<ParentBlockCtrl>& r) { return r && r->ParentNum > line; });
    BlockParent.insert(at, eng::Ref<ParentBlockCtrl>(row));
}

// The jump plays once, so the looping wait has to be put back on track 0.
void BlockMgr::JumpEnd(eng::TrackEntry&) {
    if (eng::SkeletonAnimation* witch = Witch()) witch->state().SetAnimation(0, "wait", true);
}

// Ends in a single MoveBlock call: at once for an ordinary row, or from EndDouble when a warning
// plays.
eng::Routine BlockMgr::WitchJump() {
    eng::Debug::Log("Logic WitchJump(");
    co_await eng::WaitForSeconds{0.53f};
    ::CalcBlock* calc = Gm().CalcBlock();
    AniMgr* ani = Gm().AniMgr();
    // CreateMultipleHp leaves 1 for a row without a bonus and CreateBlock leaves 0 when it stops
    // early, so neither value gets past this test.
    if (fDoubleBlockNum > 1 && calc && calc->CalcMultipleAni(fDoubleBlockNum) && ani &&
        !ani->objDoubleWarning.empty()) {
        if (SoundMgr* sound = Gm().SoundMgr()) sound->PlaySfxSound(SoundMgr::eSound::AlertTimes);
        objDoubleAni = ComMethod::CreatePrefab(ani->objDoubleWarning.path, {0, 0, 0});
        eng::Transform* child =
            objDoubleAni ? objDoubleAni->transform()->Find(PlayNames::kDoubleWarningAnimation) : nullptr;
        auto* skel = child ? child->gameObject()->GetComponent<eng::SkeletonAnimation>() : nullptr;
        if (skel) {
            // The animation is named after the multiplier, such as "2.5"; CreateMultipleHp chose
            // the name while the row was composed.
            auto entry = skel->state().SetAnimation(0, strDoubleAniName, false);
            eng::Ref<BlockMgr> self = this;
            entry->Complete.Add([self](eng::TrackEntry& t) {
                if (self) self->EndDouble(t);
            });
            // The board stands still until the animation completes and EndDouble moves it.
            co_return;
        }
        // Without a skeleton no completion would ever come, so the prefab is dropped and the board
        // moves straight away.
        if (objDoubleAni) eng::Destroy(objDoubleAni.get());
    }
    MoveBlock();
}

void BlockMgr::EndDouble(eng::TrackEntry&) {
    // The warning completes once; a looping skeleton must not move the board twice.
    if (!objDoubleAni) return;
    eng::Destroy(objDoubleAni.get());
    // Cleared before the move so that a further completion stops at the test above.
    objDoubleAni = nullptr;
    MoveBlock();
}

void BlockMgr::MoveBlock() {
    eng::Debug::Log("Logic MoveBlock");
    // Each row starts 0.05 s after the one before it: the first at 0.15 s, the second at 0.2 s.
    // The lower rows therefore lead and the newest follows.
    float delay = 0.1f;
    for (size_t i = 0; i < BlockParent.size(); ++i) {
        ParentBlockCtrl* row = BlockParent[i].get();
        if (!row) continue;
        if (row->ParentNum == 1) SetBlockBoxCollider(row->gameObject(), false);
        // Changes at once, not when the tween lands, so ParentNum already names the target line
        // during the movement.
        row->ParentNum -= 1;
        delay += 0.05f;
        row->gameObject()->SetActive(true);
        eng::Tween t = eng::Tween::MoveBy(row->gameObject(), {0, -(BlockHeight + 5)}, 0.5f)
                           .Delay(delay)
                           .Ease(eng::Ease::OutExpo);
        // The last entry has the longest delay and so lands last. Hooking only this one makes the
        // game-over check run once, after the other rows have settled.
        if (i + 1 == BlockParent.size()) {
            // The row may go away during the half-second move. The handle then reads null, and
            // BlockDownTweenEnd skips the marks but still checks for game over.
            eng::Ref<eng::GameObject> obj = row->gameObject();
            t.OnComplete(this, [this, obj] { BlockDownTweenEnd(obj.get()); });
        }
    }
}

void BlockMgr::SetBlockBoxCollider(eng::GameObject* row, bool on) {
    for (BlockBaseCtrl* block : BlocksOf(row))
        block->SetBoxCollider(on);
}

void BlockMgr::BlockDownTweenEnd(eng::GameObject* row) {
    AniMgr* ani = Gm().AniMgr();
    if (fDoubleBlockNum > 1 && row && ani && !ani->objDouble_xNum.empty()) {
        for (BlockBaseCtrl* block : BlocksOf(row)) {
            // The same test as in CreateMultipleHp, so a mark appears only on kinds whose hit
            // points were multiplied.
            if (isMultipleSkip(block->BlockType())) continue;
            eng::GameObject* mark =
                ComMethod::CreatePrefab(ani->objDouble_xNum.path, block->transform()->position());
            if (!mark) continue;
            if (auto* effect = mark->GetComponent<DoubleEffect_x_Num>()) effect->initText(fDoubleBlockNum);
            if (auto* anim = mark->GetComponent<eng::Animator>()) anim->SetTrigger("Double_Ani");
        }
    }
    if (GameModeBase* mode = Gm().GameMode()) mode->GameOverCheck();
}

// ---------------------------------------------------------------- composition

void BlockMgr::CreateBlock(eng::GameObject* row) {
    ::CalcBlock* calc = Gm().CalcBlock();
    // Reset before the early returns, so a row that never reaches CreateMultipleHp does not
    // inherit the last row's warning and marks.
    fDoubleBlockNum = 0;
    if (!calc || !row) return;
    // The budget of cells for ordinary blocks. The plus ball comes on top: with n = 5 and a block
    // of 3, two single blocks and the ball follow, 6 of the 7 cells.
    int n = calc->CalcTotalBlockNum();
    if (n == 0) {
        CreatePlusBall(row->transform());
        return;
    }
    int length = calc->CalcNomalBlockLength();
    int used = 0;
    // No pick (every multi-cell weight 0) places nothing, as a pick of "nothing" does.
    if (length > 0) used = CreateLongType(row, length);
    // Placed before the single blocks, so they cannot use up its cell.
    CreatePlusBall(row->transform());
    // A row whose budget the long block has used up ends here and gets no multiplier.
    if (n - used <= 0) return;
    for (int i = 0; i < n - used; ++i) {
        int category = calc->CalcBlockType();
        CreateBlockType(row, category);
        // A chameleon is the last block of its row, whatever budget remains; the multiplier below
        // still applies.
        if (category == static_cast<int>(CalcBlock::BlockCategory::eBlockChameleon)) break;
    }
    // Has to follow the placing, because it multiplies the blocks it finds under the row.
    CreateMultipleHp(row);
}

int BlockMgr::CreateLongType(eng::GameObject* row, int pick, eng::GameObject** made) {
    // Cells by pick; kind is pick + 2, so picks 1 to 15 give kinds 3 to 17. Pick 9, for example,
    // is kind 11, a moving block of 3 cells. A change in BlockType's order must be matched here.
    static constexpr int kCells[] = {0, 3, 4, 5, 6, 2, 3, 4, 5, 3, 4, 5, 6, 3, 2, 3};
    if (pick < 1 || pick > 15) return 0;
    // The cell count is returned even if the pool supplies nothing, and bCheckBlock is not touched
    // in this method.
    eng::GameObject* obj = SetLongBlock(static_cast<BT>(pick + 2), row->transform());
    if (made) *made = obj;
    return kCells[pick];
}

int BlockMgr::FreeCell() const {
    // The composition's cell budget guarantees a free cell; a full row answers -1 instead of looping.
    if (std::all_of(bCheckBlock.begin(), bCheckBlock.end(), [](bool b) { return b; })) return -1;
    // Draws again until it hits a free cell, which gives each free cell the same chance. The cell
    // is only reported; the caller must mark it.
    for (;;) {
        int cell = eng::Random::Range(0, nBlockRow);
        if (!bCheckBlock[static_cast<size_t>(cell)]) return cell;
    }
}

int BlockMgr::CreateBlockType(eng::GameObject* row, int category) {
    using C = CalcBlock::BlockCategory;
    // A category that no case or range below matches stays a plain block.
    BT kind = BT::eBlock;
    switch (static_cast<C>(category)) {
        case C::eBlockSugar:
            kind = BT::eBlock;
            break;
        case C::eBlockPrize:
            kind = CreatePrizeType();
            break;
        case C::eBlockSkill:
            kind = CreateSkillType();
            break;
        case C::eBlockPower:
            kind = BT::ePower;
            break;
        case C::eBlockCoin:
            kind = BT::eCoin;
            break;
        case C::eBlockShield:
            kind = BT::eShield;
            break;
        case C::eBlockGhost:
            kind = BT::eGhost;
            break;
        case C::eBlockChameleon:
            kind = BT::eChameleon;
            break;
        case C::eBlockRotation:
            kind = BT::eRotation;
            break;
        case C::eBlockFreeze:
            kind = BT::eFreeze;
            break;
        case C::eBlockBlackHole:
            kind = BT::eBlackHole;
            break;
        default:
            // These three families are mapped by their distance from the first member:
            // eBlockArrow_0 + 2 becomes eArrow_0 + 2. Both enumerations must list a family's
            // members in the same order.
            if (category >= static_cast<int>(C::eBlockPipeHorizon) &&
                category <= static_cast<int>(C::eBlockPipeBandDown))
                kind =
                    static_cast<BT>(category - static_cast<int>(C::eBlockPipeHorizon) + K(BT::ePipeHorizon));
            else if (category >= static_cast<int>(C::eBlockArrow_0) &&
                     category <= static_cast<int>(C::eBlockArrow_315))
                kind = static_cast<BT>(category - static_cast<int>(C::eBlockArrow_0) + K(BT::eArrow_0));
            else if (category >= static_cast<int>(C::eBlockTrump_Spade) &&
                     category <= static_cast<int>(C::eBlockTrump_Horisonsquare))
                kind = static_cast<BT>(category - static_cast<int>(C::eBlockTrump_Spade) + K(BT::eSpade));
            break;
    }
    // A full row places nothing yet still answers 1.
    int cell = FreeCell();
    if (cell < 0) return 1;
    SetActiveBlock(kind, cell, row->transform());
    // Marked whether or not the pool delivered an object, so the cell stays empty in that case.
    bCheckBlock[static_cast<size_t>(cell)] = true;
    return 1;
}

BT BlockMgr::CreatePrizeType() {
    ::CalcBlock* calc = Gm().CalcBlock();
    // Picks 0 to 2 count up from ePrizeSilver, so the three prize kinds must stay consecutive. Any
    // other pick, or no CalcBlock, gives eNone.
    int pick = calc ? calc->CalcPrizeType() : -1;
    return pick >= 0 && pick <= 2 ? static_cast<BT>(K(BT::ePrizeSilver) + pick) : BT::eNone;
}

BT BlockMgr::CreateSkillType() {
    ::CalcBlock* calc = Gm().CalcBlock();
    // Works as in CreatePrizeType, counting up from eSkillLow.
    int pick = calc ? calc->CalcSkillBoxType() : -1;
    return pick >= 0 && pick <= 2 ? static_cast<BT>(K(BT::eSkillLow) + pick) : BT::eNone;
}

void BlockMgr::CreatePlusBall(eng::Transform* row) {
    int cell = FreeCell();
    // With no free cell the row simply goes without a ball.
    if (cell < 0) return;
    SetActiveBlock(BT::ePlusBlock, cell, row);
    bCheckBlock[static_cast<size_t>(cell)] = true;
}

eng::GameObject* BlockMgr::SetActiveBlock(BT kind, int cell, eng::Transform* row) {
    eng::GameObject* obj = Pool() ? Pool()->PopObject(kind) : nullptr;
    auto* block = obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr;
    // An object without a block component is returned as it came from the pool, neither attached
    // to the row nor given a cell here.
    if (!block) return obj;
    block->initPop(row, kind, cell);
    return obj;
}

eng::GameObject* BlockMgr::SetLongBlock(BT kind, eng::Transform* row) {
    eng::GameObject* obj = Pool() ? Pool()->PopObject(kind) : nullptr;
    // Unlike SetActiveBlock, no cell is passed along, since these blocks span several.
    if (auto* block = obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr) block->initPop(row, kind);
    return obj;
}

void BlockMgr::CreateMultipleHp(eng::GameObject* row) {
    ::CalcBlock* calc = Gm().CalcBlock();
    int pick = calc ? calc->CalcMultiple() : -1;
    float m = 1;
    if (pick >= 0) {
        // Half steps from 1: pick 0 gives 1, pick 3 gives 2.5 and pick 8 gives 5. The names below
        // follow the same steps, so both must change together.
        m = 1 + 0.5f * static_cast<float>(pick);
        static const char* kNames[] = {"", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
        if (pick >= 1 && pick <= 8) strDoubleAniName = kNames[pick];
    }
    // The row is still hidden at this point, so the search has to include inactive objects, as
    // BlocksOf does.
    for (BlockBaseCtrl* block : BlocksOf(row)) {
        if (block->gameObject() == row || isMultipleSkip(block->BlockType())) continue;
        block->SetHpMultiple(m);
    }
    // Kept for WitchJump and BlockDownTweenEnd, which act on values above 1.
    fDoubleBlockNum = m;
}

// ---------------------------------------------------------------- giving back

void BlockMgr::PushObjectOne(eng::GameObject* obj) {
    if (::PoolMgr* pool = Pool()) pool->PushObject(obj);
}

bool BlockMgr::isSubPart(const BlockBaseCtrl& block) {
    return BlockKinds::Of(block.BlockType()).subPart;
}

void BlockMgr::MarkCells(const BlockBaseCtrl& block, std::array<bool, nBlockRow>& cells) {
    auto mark = [&cells](int cell) {
        // Cells outside 0 to 6 are ignored. Flags are only set, never cleared, so one array can
        // gather a whole row's blocks if the caller clears it first.
        if (cell >= 0 && cell < nBlockRow) cells[static_cast<size_t>(cell)] = true;
    };
    if (isSubPart(block) || block.BlockType() == BT::eParentObj) return;
    const BT kind = block.BlockType();
    if (isLongBlock(kind) || isSlotBlock(kind)) {
        // A slot block is read through the long block's class too; an object of another class
        // marks nothing.
        if (auto* lb = dynamic_cast<const LongBlockBaseCtrl*>(&block))
            for (int c : lb->nBlockNum)
                mark(c);
    } else if (isMoveBlock(kind)) {
        if (auto* mb = dynamic_cast<const MoveBlockBaseCtrl*>(&block))
            for (int c : mb->nBlockNum)
                mark(c);
    } else {
        mark(block.BlockNum());
    }
}

void BlockMgr::SortBlockType(std::vector<BlockBaseCtrl*>& blocks) {
    // Pooling a block takes its sub-parts along; hold handles so that those read null afterwards.
    std::vector<eng::Ref<BlockBaseCtrl>> list(blocks.begin(), blocks.end());
    for (auto& ref : list) {
        BlockBaseCtrl* block = ref.get();
        // Sub-parts go back with their owner, and the row must stay until its blocks are gone; its
        // callers pool it afterwards.
        if (!block || isSubPart(*block) || block->BlockType() == BT::eParentObj) continue;
        PushObjectOne(block->gameObject());
    }
}

void BlockMgr::PushOneLine(eng::GameObject* row) {
    if (!row) return;
    std::vector<BlockBaseCtrl*> blocks = BlocksOf(row);
    SortBlockType(blocks);
    // Anything still attached keeps the row in play and listed, so the row is never pooled with
    // children under it.
    if (row->transform()->childCount() > 0) return;
    // Handles that have gone null are swept out in the same pass.
    std::erase_if(BlockParent,
                  [row](const eng::Ref<ParentBlockCtrl>& r) { return !r || r->gameObject() == row; });
    PushObjectOne(row);
}

void BlockMgr::PushAll() {
    size_t i = 0;
    while (i < BlockParent.size()) {
        ParentBlockCtrl* row = BlockParent[i].get();
        if (!row) {
            BlockParent.erase(BlockParent.begin() + static_cast<long>(i));
            continue;
        }
        std::vector<BlockBaseCtrl*> blocks = BlocksOf(row->gameObject());
        SortBlockType(blocks);
        if (row->transform()->childCount() == 0) {
            BlockParent.erase(BlockParent.begin() + static_cast<long>(i));
            PushObjectOne(row->gameObject());
            // Starts over after each row removed, so rows passed over earlier get another look.
            // Every restart shortens the list, and the loop ends once a full pass removes nothing.
            i = 0;
            continue;
        }
        ++i;
    }
}

// Reaches hidden blocks as well; StartAllTween is its counterpart and walks the same rows.
void BlockMgr::StopAllTween() {
    for (auto& row : BlockParent) {
        if (!row) continue;
        std::vector<BlockBaseCtrl*> blocks = BlocksOf(row->gameObject());
        StopLineTween(blocks);
    }
}

void BlockMgr::StopLineTween(std::vector<BlockBaseCtrl*>& blocks) {
    for (BlockBaseCtrl* b : blocks)
        b->StopTween();
}

void BlockMgr::StartAllTween() {
    for (auto& row : BlockParent) {
        if (!row) continue;
        std::vector<BlockBaseCtrl*> blocks = BlocksOf(row->gameObject());
        StartLineTween(blocks);
    }
}

void BlockMgr::StartLineTween(std::vector<BlockBaseCtrl*>& blocks) {
    for (BlockBaseCtrl* b : blocks)
        b->StartTween();
}

void BlockMgr::CheckBlackHole() {
    // Used holes are gathered first and pooled after the walk, so the hierarchy does not change
    // while it is being searched. A row left empty by this stays listed.
    std::vector<eng::GameObject*> used;
    for (auto& row : BlockParent)
        if (row)
            for (BlackHoleBaseCtrl* hole :
                 row->gameObject()->GetComponentsInChildren<BlackHoleBaseCtrl>(true))
                if (hole->isHit) used.push_back(hole->gameObject());
    for (eng::GameObject* obj : used)
        PushObjectOne(obj);
}

void BlockMgr::RestartBlockMgr() {
    // Tweens stop first, while the blocks can still be reached through their rows; PushAll then
    // takes them off the board. The madeKinds and brokeKinds records are left as they are.
    StopAllTween();
    PushAll();
    nMakeCount = 0;
}

namespace {
// Shared by NoteMade and NoteBroke; the member pointer selects which record to set.
void Note(std::array<bool, PoolMgr::kBlockTypeCount> BlockMgr::*set, BT kind) {
    GameMgr* g = GameMgr::Instance();
    BlockMgr* board = g ? g->BlockMgr() : nullptr;
    auto k = static_cast<size_t>(kind);
    // The board is tested first because the size is read through it. A negative kind turns into a
    // huge size_t and fails the bound.
    if (!board || kind == BT::eNone || kind == BT::eParentObj || k >= (board->*set).size()) return;
    (board->*set)[k] = true;
}
}  // namespace

void BlockMgr::NoteMade(BT kind) {
    Note(&BlockMgr::madeKinds, kind);
}

void BlockMgr::NoteBroke(BT kind) {
    Note(&BlockMgr::brokeKinds, kind);
}

// ---------------------------------------------------------------- kind tests

bool BlockMgr::isNomalBlock(BT k) {
    // The numbers here and in the tests below are BlockType values, so inserting a kind in the
    // middle of that enumeration shifts them all.
    return k == BT::eBlock || In(k, 32, 36);
}
bool BlockMgr::isLongBlock(BT k) {
    // Kind 15 lies between the two ranges and does not count as long, although CreateLongType
    // places it.
    return In(k, 3, 6) || In(k, 16, 17);
}
bool BlockMgr::isMoveBlock(BT k) {
    return In(k, 11, 14);
}
bool BlockMgr::isLockBlock(BT k) {
    return In(k, 7, 10);
}
bool BlockMgr::isSlotBlock(BT k) {
    return k == BT::eSlot3Block;
}
bool BlockMgr::isPrizeBlock(BT k) {
    return In(k, 18, 20);
}
bool BlockMgr::isSkillBlock(BT k) {
    return In(k, 21, 23);
}
bool BlockMgr::isPowerBlock(BT k) {
    return k == BT::ePower;
}
bool BlockMgr::isCoinBlock(BT k) {
    return k == BT::eCoin;
}
bool BlockMgr::isWaferBlock(BT k) {
    return k == BT::eShield;
}
bool BlockMgr::isHoneyBlock(BT k) {
    return k == BT::eFreeze;
}
bool BlockMgr::isBlackHoleBlock(BT k) {
    return k == BT::eBlackHole;
}
bool BlockMgr::isArrowBlock(BT k) {
    return In(k, 37, 44);
}
bool BlockMgr::isPlusBall(BT k) {
    return k == BT::ePlusBlock;
}
bool BlockMgr::isGoldBlock(BT k) {
    return k == BT::eGoldBlock;
}

bool BlockMgr::isLockBlock_Unlock(BlockBaseCtrl* block) {
    // Null and other kinds answer false before the cast and the log line.
    if (!block || !isLockBlock(block->BlockType())) return false;
    auto* lock = dynamic_cast<LockBlockBaseCtrl*>(block);
    if (!lock) return false;
    eng::Debug::Log(std::string("state = ") + LockBlockBaseCtrl::StateName(lock->eNumLockState()));
    return lock->eNumLockState() == LockBlockBaseCtrl::LockState::eUnlock;
}

bool BlockMgr::isMultipleSkip(BT k) {
    // The range 18 to 24 covers the prize kinds (18 to 20), the skill kinds (21 to 23) and kind
    // 24.
    return k == BT::eNone || k == BT::ePlusBlock || k == BT::eSlot3Block || In(k, 18, 24) ||
           k == BT::eBlackHole || k == BT::eParentObj;
}
