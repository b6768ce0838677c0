/*
 * Holds the separate steps that put a moving block in a chameleon's place. init copies the
 * chameleon's counts and height, CalcBlockPos turns the counts into a span, and CreateLongBlock
 * gets the block from the board. The span must be known before SetFrontBacknBlockNum, and objLong
 * must be set before setChameleon.
 */
#include "blocks/MakeBlockChameleon.h"

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/MoveBlockBaseCtrl.h"
#include "play/GameMgr.h"

void MakeBlockChameleon::init(ChameleonCtrl* chameleon, eng::GameObject* row, CalcBlock::BlockLength type,
                              int nLong) {
    BlockLengthType = type;
    trParent = row;
    chamCtrl = chameleon;
    nBlockLongLength = nLong;
    fBlockY = chameleon ? chameleon->transform()->position().y : 0;
    nLeftCount = chameleon ? chameleon->nLeftCount : 0;
    nRightCount = chameleon ? chameleon->nRightCount : 0;
}

void MakeBlockChameleon::CalcBlockPos(int nLong) {
    ChameleonCtrl::Span(chamCtrl ? chamCtrl->BlockNum() : 0, nLeftCount, nRightCount, nLong, nLCalPos,
                        nRCalPos);
}

MoveBlockBaseCtrl* MakeBlockChameleon::CreateLongBlock(eng::GameObject* row, CalcBlock::BlockLength type) {
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    eng::GameObject* obj = nullptr;
    if (board && row) board->CreateLongType(row, static_cast<int>(type), &obj);
    auto* block = obj ? obj->GetComponent<MoveBlockBaseCtrl>() : nullptr;
    // Without a board, a row or a moving-block component the result is null, and the chameleon
    // isn't told of any block.
    if (!block) return nullptr;
    if (chamCtrl) {
        chamCtrl->SetchamelCtrl(*block);
        chamCtrl->SetobjBlock(obj);
    }
    return block;
}

MoveBlockBaseCtrl* MakeBlockChameleon::initMoveBlock(eng::GameObject* row, CalcBlock::BlockLength type) {
    MoveBlockBaseCtrl* block = CreateLongBlock(row, type);
    // Creation may already have started the slide; it stops here so that the new span and position
    // can be set first.
    if (block) block->StopMove();
    return block;
}

void MakeBlockChameleon::SetFrontBacknBlockNum(MoveBlockBaseCtrl& block) {
    // nFront is set before SetTrue_nBlockNum, which counts up from it: a span from 2 with length 3
    // gives 2, 3, 4.
    block.nFront = nLCalPos;
    block.nBack = nRCalPos;
    block.SetTrue_nBlockNum(nBlockLongLength);
}

void MakeBlockChameleon::SetBlockPosition(eng::GameObject* block, float y, eng::Vector3 position) {
    if (block) block->transform()->set_position({position.x, y, position.z});
}

void MakeBlockChameleon::setChameleon() {
    if (auto* b = objLong ? objLong->GetComponent<BlockBaseCtrl>() : nullptr) b->isChameleon = true;
}
