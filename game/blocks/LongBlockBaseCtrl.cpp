/*
 * Places a block that spans several cells and marks those cells as taken. DoinitPop draws the
 * position from the subclass's virtual numbers and leaves the result in nLongNum and nPosNum.
 * SetHp and SetbCheckBlock read these fields, so placement has to come first.
 */
#include "blocks/LongBlockBaseCtrl.h"

#include "blocks/BlockMgr.h"
#include "common/AniMgr.h"
#include "engine/core/Random.h"
#include "play/GameMgr.h"

eng::Prefab LongBlockBaseCtrl::Particle(const AniMgr& ani) const {
    return ani.objBlockHitParticle;
}

float LongBlockBaseCtrl::MidX(int a, int b) {
    return (CellPos(a).x + CellPos(b).x) * 0.5f;
}

int LongBlockBaseCtrl::CalcPos(int longNum, int minRange, int maxRange) {
    nLongNum = longNum;
    int p = eng::Random::Range(minRange, maxRange);
    // The draw may count from a centre cell, so the lowest draw is mapped to first cell 0.
    nPosNum = p - minRange;
    return p;
}

void LongBlockBaseCtrl::DoinitPop(eng::Transform* parent, PoolMgr::BlockType) {
    int r = CalcPos(LongNum(), MinRange(), MaxRange());
    eng::Vector3 line = CellPos(0);
    transform()->SetParent(parent, true);
    transform()->set_position({CentreX(r), line.y, line.z});
    strBlockName = BlockName();
    if (AniMgr* ani = GameMgr::Instance()->AniMgr()) Set_objBlockHitParticle(Particle(*ani));
}

void LongBlockBaseCtrl::initSoundFile() {
    eSoundName = LongNum() < 4 ? SoundMgr::eSound::BlockDestroy_4to6 : SoundMgr::eSound::BlockDestroy_1to3;
}

void LongBlockBaseCtrl::SetHp(int level) {
    // An unplaced block counts as one cell, so the length can't zero its number; level 10 over 5
    // cells gives 50.
    if (nLongNum <= 0) nLongNum = 1;
    set_BlockHp(level * nLongNum);
}

void LongBlockBaseCtrl::SetbCheckBlock() {
    nBlockNum.clear();
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    for (int i = 0; i < nLongNum; ++i) {
        int cell = nPosNum + i;
        nBlockNum.push_back(cell);
        // A cell outside the row stays in the list but doesn't index the board's array.
        if (board && cell >= 0 && cell < BlockMgr::nBlockRow)
            board->bCheckBlock[static_cast<size_t>(cell)] = true;
    }
}

void LongBlockBaseCtrl::StartHpZeorAction() {
    if (nLongNum > ShakeAbove()) ShakeCamera();
    BlockBaseCtrl::StartHpZeorAction();
}
