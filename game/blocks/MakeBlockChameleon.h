/*
 * Declares the state of one change and the steps that work on it: init fills the inputs,
 * CalcBlockPos the span, and a derived maker the start cell.
 */
#pragma once
#include "blocks/CalcBlock.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ChameleonCtrl;
class MoveBlockBaseCtrl;

// What a chameleon's moving-block maker knows for one change: the chameleon, its row and free span.
class MakeBlockChameleon : public eng::Component {
  public:
    // The block made for this change; null when none could be made.
    eng::Ref<eng::GameObject> objLong;
    CalcBlock::BlockLength BlockLengthType = CalcBlock::BlockLength::eMoving3;
    eng::Ref<eng::GameObject> trParent;
    eng::Ref<ChameleonCtrl> chamCtrl;
    int nLeftCount = 0;
    int nRightCount = 0;
    // The span's two ends, later copied to the block's nFront and nBack.
    int nLCalPos = 0;
    int nRCalPos = 0;
    // The track's length in cells, not that of the block sliding on it.
    int nBlockLongLength = 3;
    eng::Vector3 vecBlockPos;
    int nBlockPosNum = 0;
    float fBlockY = 0;

    void init(ChameleonCtrl* chameleon, eng::GameObject* row, CalcBlock::BlockLength type, int nLong);
    void CalcBlockPos(int nLong);
    MoveBlockBaseCtrl* CreateLongBlock(eng::GameObject* row, CalcBlock::BlockLength type);
    MoveBlockBaseCtrl* initMoveBlock(eng::GameObject* row, CalcBlock::BlockLength type);
    void SetFrontBacknBlockNum(MoveBlockBaseCtrl& block);
    void SetBlockPosition(eng::GameObject* block, float y, eng::Vector3 position);
    void setChameleon();
};
