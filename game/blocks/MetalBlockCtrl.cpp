/*
 * Places the block on its cell with a random quarter turn, so its shield faces a random side, and
 * undoes the turn on reset.
 */
#include "blocks/MetalBlockCtrl.h"

#include "common/AniMgr.h"
#include "engine/core/Random.h"
#include "play/GameMgr.h"

void MetalBlockCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_shield";
    // Range leaves out its upper bound, so the turn is 0, 90, 180 or 270 degrees.
    transform()->set_localRotationZ(90.f * static_cast<float>(eng::Random::Range(0, 4)));
    // The number reads upright whichever side the shield is on.
    if (objText) objText->transform()->set_rotationZ(0);
    if (AniMgr* ani = GameMgr::Instance()->AniMgr()) Set_objBlockHitParticle(ani->objWaferParticle);
}

void MetalBlockCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    transform()->set_localRotationZ(0);
    if (objText) objText->transform()->set_rotationZ(0);
}
