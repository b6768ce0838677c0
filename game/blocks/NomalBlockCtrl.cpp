/*
 * Puts the block on the given cell and sets its name and sound.
 */
#include "blocks/NomalBlockCtrl.h"

void NomalBlockCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_sugar";
    eSoundName = SoundMgr::eSound::BlockDestroy_1to3;
}
