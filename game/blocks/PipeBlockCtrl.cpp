/*
 * Places a one-cell pipe with its own break particle and, on reset, restores its collider, colour
 * and text.
 */
#include "blocks/PipeBlockCtrl.h"

#include "common/AniMgr.h"
#include "play/GameMgr.h"

void PipeBlockCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_sugar";
    eSoundName = SoundMgr::eSound::BlockDestroy_1to3;
    if (AniMgr* ani = GameMgr::Instance()->AniMgr()) objBlockHitParticle = ani->objBlockHitParticle_Pipe1;
}

void PipeBlockCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    SetBoxCollider(true);
    initBlockColor();
    initBlockText();
    // This is the world rotation, so the number stays upright on a turned pipe.
    if (objText) objText->transform()->set_rotationZ(0);
}
