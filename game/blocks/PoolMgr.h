#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"

// Lends out every block and row of the game scene and takes them back: nothing on the board is destroyed.
class PoolMgr : public eng::Component {
  public:
    // A block's identity and pool key.
    enum class BlockType {
        eNone = 0,
        eBlock = 1,
        ePlusBlock = 2,
        eLong3Block = 3,
        eLong4Block = 4,
        eLong5Block = 5,
        eLong6Block = 6,
        eLock2Block = 7,
        eLock3Block = 8,
        eLock4Block = 9,
        eLock5Block = 10,
        eMove3Block = 11,
        eMove4Block = 12,
        eMove5Block = 13,
        eMove6Block = 14,
        eSlot3Block = 15,
        eLong2PipeBlock = 16,
        eLong3PipeBlock = 17,
        ePrizeSilver = 18,
        ePrizeGold = 19,
        ePrizeRainBow = 20,
        eSkillLow = 21,
        eSkillMid = 22,
        eSkillHigh = 23,
        ePower = 24,
        eCoin = 25,
        eShield = 26,
        eChameleon = 27,
        eGhost = 28,
        eRotation = 29,
        eFreeze = 30,
        eBlackHole = 31,
        ePipeHorizon = 32,
        ePipeVertical = 33,
        ePipeCross = 34,
        ePipeBandUp = 35,
        ePipeBandDown = 36,
        eArrow_0 = 37,
        eArrow_45 = 38,
        eArrow_90 = 39,
        eArrow_135 = 40,
        eArrow_180 = 41,
        eArrow_225 = 42,
        eArrow_270 = 43,
        eArrow_315 = 44,
        eSpade = 45,
        eClover = 46,
        eHeart = 47,
        eDiamond = 48,
        eHexagon = 49,
        eCircle = 50,
        eVerticalSquare = 51,
        eHorisonSquare = 52,
        eBiscuit = 53,
        eCandy = 54,
        eGoldBlock = 55,
        eParentObj = 56,
    };
    static constexpr int kBlockTypeCount = 57;

    std::vector<eng::Ref<eng::GameObject>> listObjBlock;
    std::vector<eng::Ref<eng::GameObject>> listParentObject;
    eng::Ref<eng::Transform> poolBlock;
    eng::Ref<eng::Transform> poolParentObject;

    int nBlockSize = 3;
    int nLong5_BlockSize = 3;
    int nLong6_BlockSize = 3;
    int nRotation = 3;
    int nPlusBlockSize = 9;
    int nParentSize = 9;
    int nLock3_BlockSize = 3;
    int nLock4_BlockSize = 3;

    void InitPool();
    // An object of that kind, hidden under its pool root.
    eng::GameObject* PopObject(BlockType kind);
    // Takes the object back; giving back an object that is already pooled changes nothing.
    void PushObject(eng::GameObject* obj);
    // The kind's template (BlockKinds), drawing one of the two for a two-template kind.
    eng::Prefab TypeObject(BlockType kind);
    eng::GameObject* SearchBlockList(BlockType kind);
    void initBlock(eng::GameObject* obj);
    std::vector<eng::Ref<eng::GameObject>>& TypeList(BlockType kind);
    eng::Transform* TypeTransform(BlockType kind);
    eng::Prefab CalcMove5();
    eng::Prefab CalcMove6();
    eng::Prefab CalcLongPipe_2();
    eng::Prefab CalcLongPipe_3();
    eng::Prefab CalcBandUp();
    eng::Prefab CalcBandDown();
    static int Calc50();
    static eng::Prefab SetArrowBlockAngle(eng::Prefab& obj, float angle) { return obj; }

  private:
    eng::GameObject* Create(BlockType kind);
    bool IsPooled(const eng::GameObject* obj) const;
};
