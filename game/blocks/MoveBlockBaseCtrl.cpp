/*
 * Places a block on a track and keeps it sliding between the two ends. DoinitPop draws a cell and
 * sets a rough x; SetbCheckBlock then fixes nFront and nBack and reserves the track. AfterinitPop
 * needs both, since ResetPosition derives FrontX and BackX from them. From there each finished
 * tween calls MoveCheck, which starts the next one, until StopMove.
 */
#include "blocks/MoveBlockBaseCtrl.h"

#include "blocks/BlockMgr.h"
#include "common/AniMgr.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "play/GameMgr.h"

void MoveBlockBaseCtrl::DoinitPop(eng::Transform* parent, PoolMgr::BlockType) {
    // The first cell where the track no longer fits in the seven: length 4 fits from 0 to 3, so
    // the limit is 4.
    LowLimit = 8 - LongNum();
    nHpLongNum = HpFactor();
    CalcPos(LongNum(), MinRange(), MaxRange());
    eng::Vector3 line = CellPos(0);
    SetObjectPosition({StartX(nPosNum), line.y, line.z}, parent);
    strBlockName = BlockName();
    if (AniMgr* ani = GameMgr::Instance()->AniMgr()) Set_objBlockHitParticle(Particle(*ani));
    SoundMgr::eSound own{};
    if (OwnSound(own)) eSoundName = own;
}

int MoveBlockBaseCtrl::CalcPos(int longNum, int minRange, int maxRange) {
    nLongNum = longNum;
    nPosNum = eng::Random::Range(minRange, maxRange) + Shift();
    nNextPosNum = nPosNum + 1;
    return 0;
}

void MoveBlockBaseCtrl::initSoundFile() {
    eSoundName = LongNum() < 4 ? SoundMgr::eSound::BlockDestroy_4to6 : SoundMgr::eSound::BlockDestroy_1to3;
}

void MoveBlockBaseCtrl::AfterinitPop() {
    BlockBaseCtrl::AfterinitPop();
    ResetPosition();
    MoveMoveBlock();
}

void MoveBlockBaseCtrl::SetHp(int level) {
    set_BlockHp(level * nHpLongNum);
}

void MoveBlockBaseCtrl::SetbCheckBlock() {
    int end = 0;
    if (nPosNum < LowLimit) {
        nFront = nPosNum;
        end = nPosNum + nLongNum;
    } else {
        // A draw too far right gets the last track that fits: length 5 with draw 4 becomes cells 2
        // to 6.
        nFront = LowLimit - 1;
        end = TotalBlockNum;
    }
    nBack = end - 1;
    // The list has one entry per cell up to the track's end, so draw 2 with length 3 yields 2, 3,
    // 4, -1, -1.
    nBlockNum.assign(static_cast<size_t>(std::max(end, 0)), -1);
    if (BlockMgr* board = GameMgr::Instance()->BlockMgr())
        for (int c = nFront; c <= nBack; ++c)
            if (c >= 0 && c < BlockMgr::nBlockRow) board->bCheckBlock[static_cast<size_t>(c)] = true;
    SetTrue_nBlockNum(nLongNum);
}

void MoveBlockBaseCtrl::SetTrue_nBlockNum(int totalNum) {
    for (int i = 0; i < totalNum && i < static_cast<int>(nBlockNum.size()); ++i)
        nBlockNum[static_cast<size_t>(i)] = nFront + i;
}

void MoveBlockBaseCtrl::SetObjectPosition(eng::Vector3 pos, eng::Transform* parent) {
    transform()->SetParent(parent, true);
    transform()->set_position(pos);
}

void MoveBlockBaseCtrl::ResetPosition() {
    eng::Vector3 p = transform()->position();
    thisObjX = p.x;
    FrontX = FrontOf(nFront);
    BackX = BackOf(nBack);
    // The 1-unit margin absorbs rounding. A block between the two margins keeps its x, and
    // MoveMoveBlock works out its first leg.
    if (thisObjX <= FrontX + 1) {
        transform()->set_position({FrontX, p.y, p.z});
        fX = BackX - FrontX;
        fTemp = fX;
    } else if (thisObjX >= BackX - 1) {
        transform()->set_position({BackX, p.y, p.z});
        fTemp = BackX - FrontX;
        // fX carries the direction, while fTemp stays positive because it becomes the duration:
        // 200 units take 2 seconds at the starting BaseTime.
        fX = -fTemp;
    }
    ftime = fTemp * BaseTime;
}

void MoveBlockBaseCtrl::MoveMoveBlock() {
    // The first leg heads for the back end from wherever the block stands; at the back its length
    // and time are zero.
    float d = BackX - transform()->position().x;
    ftime = d * BaseTime;
    MoveMoveBlockMoveBy(d);
}

void MoveBlockBaseCtrl::MoveMoveBlockMoveBy(float dis) {
    // Along the row's own x: the row carries the block down while it slides.
    eng::Tween::LocalMoveBy(gameObject(), {dis, 0}, std::max(ftime, 0.f))
        .Ease(eng::Ease::Linear)
        .OnComplete(this, [this] { MoveCheck(); });
}

void MoveBlockBaseCtrl::MoveCheck() {
    ResetPosition();
    MoveMoveBlockMoveBy(fX);
}

void MoveBlockBaseCtrl::StopMove() {
    eng::Tween::Stop(gameObject());
}

void MoveBlockBaseCtrl::StartHpZeorAction() {
    if (Shakes() && nLongNum > 5) ShakeCamera();
    BlockBaseCtrl::StartHpZeorAction();
}
