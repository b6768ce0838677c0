/*
 * Builds a row of linked blocks and opens them one after another from one end. The piece that
 * receives DoinitPop draws the open end and the start cell, takes the other pieces from the pool
 * and shares one ObjLock with them, so each finds its neighbour through nMyPos. When an open piece
 * runs out of hit points it is marked broken, its colliders go off, the neighbour is unlocked and
 * only then does its own break action run. Later initBlock empties its slot.
 */
#include "blocks/LockBlockBaseCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/ExplosionTextCtrl.h"
#include "common/AniMgr.h"
#include "common/PlayNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameMgr.h"

using S = SoundMgr::eSound;

namespace {
GameMgr& Gm() {
    return *GameMgr::Instance();
}
void Play(S sound) {
    if (SoundMgr* s = Gm().SoundMgr()) s->PlaySfxSound(sound);
}
}  // namespace

// Answers null for a missing chain, an index outside it, an empty slot or an object without this
// component, so callers may step past either end.
LockBlockBaseCtrl* LockBlockBaseCtrl::Piece(int i) const {
    if (!ObjLock || i < 0 || i >= static_cast<int>(ObjLock->size())) return nullptr;
    eng::GameObject* obj = (*ObjLock)[static_cast<size_t>(i)].get();
    return obj ? obj->GetComponent<LockBlockBaseCtrl>() : nullptr;
}

void LockBlockBaseCtrl::ShowNumber(bool on) {
    if (objText) objText->SetActive(on);
}

void LockBlockBaseCtrl::DoinitPop(eng::Transform* parent, PoolMgr::BlockType kind) {
    initLongNum();
    const int n = nLongNum;
    ObjLock = std::make_shared<Chain>(static_cast<size_t>(n));
    lockPos_ = eng::Random::Range(0, 2) == 0 ? UnLockPos::eFront : UnLockPos::eEnd;
    // The building piece takes the open end itself: of 3 pieces it is index 0 with eFront and
    // index 2 with eEnd.
    nMyPos = lockPos_ == UnLockPos::eFront ? 0 : n - 1;
    (*ObjLock)[static_cast<size_t>(nMyPos)] = gameObject();
    SetImageUnLock(gameObject());
    PoolMgr* pool = Gm().PoolMgr();
    AniMgr* ani = Gm().AniMgr();
    for (int i = 0; i < n; ++i) {
        if (i == nMyPos) continue;
        eng::GameObject* obj = pool ? pool->PopObject(kind) : nullptr;
        auto* piece = obj ? obj->GetComponent<LockBlockBaseCtrl>() : nullptr;
        // A piece the pool can't supply leaves its slot empty, and the later loops skip it.
        if (!piece) continue;
        piece->set_BlockType(kind);
        SetImageLock(obj);
        piece->initLockPop();
        piece->isChameleon = false;
        piece->objBlockHitParticle = ani ? ani->objBlockHitParticle : eng::Prefab{};
        piece->nMyPos = i;
        piece->nLongNum = n;
        // Must follow initLockPop, which gives the piece an empty chain of its own.
        piece->ObjLock = ObjLock;
        piece->lockPos_ = lockPos_;
        (*ObjLock)[static_cast<size_t>(i)] = obj;
    }
    // The bound shrinks with the length so the row fits: 3 pieces give a bound of 5.
    int start = eng::Random::Range(0, 8 - n);
    nUnLockPos = start;
    for (int i = 0; i < n; ++i) {
        LockBlockBaseCtrl* piece = Piece(i);
        if (!piece) continue;
        piece->transform()->SetParent(parent, true);
        piece->transform()->set_position(CellPos(start + i));
        piece->set_BlockNum(start + i);
        piece->nUnLockPos = start;
    }
    CalcLockState();
    strBlockName = "over2blocks_lock" + std::to_string(n);
    eSoundName = S::BlockDestroy_1to3;
}

void LockBlockBaseCtrl::CalcLockState() {
    if (!ObjLock) return;
    const int open = lockPos_ == UnLockPos::eFront ? 0 : nLongNum - 1;
    for (int i = 0; i < nLongNum; ++i)
        if (LockBlockBaseCtrl* piece = Piece(i)) {
            piece->lockState_ = i == open ? LockState::eUnlock : LockState::eLock;
            piece->ShowNumber(i == open);
        }
}

void LockBlockBaseCtrl::initLockPop() {
    ObjLock = std::make_shared<Chain>();
    // Placed without `initPop`: the last use's break must not make it ignore hits.
    ClearBreak();
    ShowNumber(false);
    SetHp(Gm().GameLevel);
    gameObject()->SetActive(true);
    eSoundName = S::BlockDestroy_1to3;
}

void LockBlockBaseCtrl::AfterinitPop() {
    BlockBaseCtrl::AfterinitPop();
    // The other pieces are placed without this step, so they take blockPoint from the piece that
    // built the chain.
    for (int i = 0; i < nLongNum; ++i)
        if (LockBlockBaseCtrl* piece = Piece(i)) piece->blockPoint = blockPoint;
}

void LockBlockBaseCtrl::initBlock() {
    // A piece back in the pool leaves its chain: reused elsewhere, the old chain must not open it.
    if (ObjLock && nMyPos >= 0 && nMyPos < static_cast<int>(ObjLock->size()) &&
        (*ObjLock)[static_cast<size_t>(nMyPos)].get() == gameObject())
        (*ObjLock)[static_cast<size_t>(nMyPos)] = nullptr;
    ObjLock.reset();
    if (skelLockAni) skelLockAni->gameObject()->SetActive(false);
    ShowNumber(true);
    BlockBaseCtrl::initBlock();
}

// Marks the cells of the whole chain, leaving out those beyond the row: a start of 2 with 3 pieces
// marks 2, 3 and 4.
void LockBlockBaseCtrl::SetbCheckBlock() {
    BlockMgr* board = Gm().BlockMgr();
    if (!board) return;
    for (int c = nUnLockPos; c < nUnLockPos + nLongNum; ++c)
        if (c >= 0 && c < BlockMgr::nBlockRow) board->bCheckBlock[static_cast<size_t>(c)] = true;
}

// A ball does nothing to a locked or already broken piece. The hit that uses up the hit points
// sets them to 0 and marks the break before anything else, so a further ball stops at the first
// test.
void LockBlockBaseCtrl::HP_Check(eng::GameObject* ball) {
    if (!isBall(ball) || lockState_ == LockState::eLock || isBreak()) return;
    ReduceHp(ball);
    PlayHitAnimation();
    PlaySound();
    if (BlockHp() > 0) return;
    set_BlockHp(0);
    MarkBreak();
    PlayBlockDeleteSound();
    SetBoxCollider(false);
    ReleaselockBlock();
    StartHpZeorAction();
}

void LockBlockBaseCtrl::SetColliderTrigger(bool on) {
    if (lockState_ != LockState::eUnlock) return;
    for (auto* box : gameObject()->GetComponents<eng::BoxCollider2D>())
        box->set_isTrigger(on);
}

// A locked piece answers a blast with its sound but loses no hit points. The break is not marked
// here, because AfterHitBomb returns at once on a marked piece and the neighbour would stay
// locked.
void LockBlockBaseCtrl::HitBomb(int damage) {
    if (isBreak()) return;
    PlaySound();
    if (lockState_ == LockState::eLock) return;
    PlayHitAnimation();
    HitBombReduceHp(damage);
    if (BlockHp() > 0) return;
    PlayBlockDeleteSound();
    AfterHitBomb();
}

void LockBlockBaseCtrl::AfterHitBomb() {
    if (BlockHp() > 0 || isBreak() || !gameObject()->activeSelf()) return;
    MarkBreak();
    SetBoxCollider(false);
    ReleaselockBlock();
    StartHpZeorAction();
}

void LockBlockBaseCtrl::ReleaselockBlock() {
    if (lockState_ == LockState::eLock) return;
    // Steps away from the end that opened first: with eEnd piece 2 opens piece 1, with eFront
    // piece 0 opens piece 1. After the last piece Piece answers null and nothing opens.
    int next = lockPos_ == UnLockPos::eEnd ? nMyPos - 1 : nMyPos + 1;
    LockBlockBaseCtrl* piece = Piece(next);
    // An empty slot or a piece that already broke: the master key opened it and it is gone.
    if (!piece || piece->isBreak()) return;
    for (auto* box : piece->gameObject()->GetComponents<eng::BoxCollider2D>())
        box->set_isTrigger(Gm().eModeName == GameMgr::ModeName::Milktea);
    // Hands on the direction, so that this piece's own break continues toward the same end.
    piece->UnlockObject(lockPos_);
    ExplosionTextCtrl::Spawn(piece->gameObject(), "Ingame_TextEffect_LockOpen");
}

void LockBlockBaseCtrl::UnlockObject(UnLockPos pos) {
    lockPos_ = pos;
    lockState_ = LockState::eUnlock;
    ShowNumber(true);
    SetImageUnLock(gameObject());
    Play(S::BlockDestroy_Lock1block);
}

// With a skeleton the piece stays locked, and balls still do nothing to it, until the animation
// completes and FinishUnlockAni opens it; without one it opens at once. The neighbours are not
// touched.
void LockBlockBaseCtrl::UnlockAni() {
    if (lockState_ == LockState::eUnlock) return;
    Play(S::BlockDestroy_Lock1block);
    if (!skelLockAni) {
        lockState_ = LockState::eUnlock;
        ShowNumber(true);
        SetImageUnLock(gameObject());
        return;
    }
    skelLockAni->gameObject()->SetActive(true);
    auto entry = skelLockAni->state().SetAnimation(0, "animation", false);
    eng::Ref<LockBlockBaseCtrl> self = this;
    if (entry)
        entry->Complete.Add([self](eng::TrackEntry& e) {
            if (self) self->FinishUnlockAni(e);
        });
}

void LockBlockBaseCtrl::FinishUnlockAni(eng::TrackEntry&) {
    if (skelLockAni) skelLockAni->gameObject()->SetActive(false);
    lockState_ = LockState::eUnlock;
    ShowNumber(true);
    SetImageUnLock(gameObject());
}

void LockBlockBaseCtrl::SetImageUnLock(eng::GameObject* obj) {
    eng::Transform* sugar = obj ? obj->transform()->Find(PlayNames::kSugar) : nullptr;
    if (auto* r = sugar ? sugar->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr)
        r->set_sprite(sprLockBlock[0]);
}

void LockBlockBaseCtrl::SetImageLock(eng::GameObject* obj) {
    eng::Transform* sugar = obj ? obj->transform()->Find(PlayNames::kSugar) : nullptr;
    if (auto* r = sugar ? sugar->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr)
        r->set_sprite(sprLockBlock[1]);
}
