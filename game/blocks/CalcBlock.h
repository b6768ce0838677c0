#pragma once
#include <cstdint>
#include <vector>

#include "data/InBlockData.h"
#include "engine/core/Component.h"

// Draws what a new row holds from the stage's block table: how many single blocks, which multi-cell
// block, the kind of each single block and the row's hit-point multiplier.
class CalcBlock : public eng::Component {
  public:
    enum class BlockLength {
        eNothing,
        eLong3,
        eLong4,
        eLong5,
        eLong6,
        eLock2,
        eLock3,
        eLock4,
        eLock5,
        eMoving3,
        eMoving4,
        eMoving5,
        eMoving6,
        eSlot3,
        eLongPipe2,
        eLongPipe3
    };
    enum class BlockCategory {
        eBlockSugar,
        eBlockPrize,
        eBlockSkill,
        eBlockPower,
        eBlockCoin,
        eBlockShield,
        eBlockGhost,
        eBlockChameleon,
        eBlockRotation,
        eBlockFreeze,
        eBlockBlackHole,
        eBlockPipeHorizon,
        eBlockPipeVertical,
        eBlockPipeCross,
        eBlockPipeBandUp,
        eBlockPipeBandDown,
        eBlockArrow_0,
        eBlockArrow_45,
        eBlockArrow_90,
        eBlockArrow_135,
        eBlockArrow_180,
        eBlockArrow_225,
        eBlockArrow_270,
        eBlockArrow_315,
        eBlockTrump_Spade,
        eBlockTrump_Clover,
        eBlockTrump_Heart,
        eBlockTrump_Diamond,
        eBlockTrump_Hexagon,
        eBlockTrump_Circle,
        eBlockTrump_Verticalsquare,
        eBlockTrump_Horisonsquare
    };
    enum class BlockPrize { ePrizeSiver, ePrizeGold, ePrizeRainbow };
    enum class BlockSkill { eSkillLow, eSkillMid, eSkillHigh };
    enum class BlockMultiple { e_x1, e_x1_5, e_x2, e_x2_5, e_x3, e_x3_5, e_x4, e_x4_5, e_x5 };
    enum class BlockMode { eNomal, eEvent, eBoss };

    // The stage block table of the game, by 1-based row position; not owned.
    const TableDict<int32_t, BlockData>* dicBlockData = nullptr;
    int32_t nLevel = -1;

    // Takes the table the game scene loaded.
    void init();
    // Selects the row for the turn (the turn's own, else the nearest lower key); false when none.
    bool isExistData(int32_t level);
    static int32_t TotalPercent(const std::vector<int32_t>& weights);
    // Index of the first weight whose running sum reaches a draw of 1..total; -1 when the total is 0.
    static int CalcPercent(const std::vector<int32_t>& weights, int32_t total);
    int CalcTotalBlockNum();
    int CalcNomalBlockLength();
    int CalcBlockType();
    int CalcPrizeType();
    int CalcSkillBoxType();
    int CalcMultiple();
    // Whether the multiplier is one of the two highest the row allows.
    bool CalcMultipleAni(float multiplier);

    // The weight groups of a row, in pick order.
    static std::vector<int32_t> CountWeights(const BlockData& r);
    static std::vector<int32_t> LengthWeights(const BlockData& r);
    static std::vector<int32_t> CategoryWeights(const BlockData& r);
    static std::vector<int32_t> PrizeWeights(const BlockData& r);
    static std::vector<int32_t> SkillWeights(const BlockData& r);
    static std::vector<int32_t> MultipleWeights(const BlockData& r);

  private:
    const BlockData* Row() const;
    int Pick(std::vector<int32_t> (*group)(const BlockData&));
};
