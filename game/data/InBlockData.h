#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct BlockData {
    TABLE_COLUMNS(BlockData, (int32_t, turn), (int32_t, sum1blocks_0), (int32_t, sum1blocks_1),
                  (int32_t, sum1blocks_2), (int32_t, sum1blocks_3), (int32_t, sum1blocks_4),
                  (int32_t, sum1blocks_5), (int32_t, sum1blocks_6), (int32_t, multiple_x1),
                  (int32_t, multiple_x1_5), (int32_t, multiple_x2), (int32_t, multiple_x2_5),
                  (int32_t, multiple_x3), (int32_t, multiple_x3_5), (int32_t, multiple_x4),
                  (int32_t, multiple_x4_5), (int32_t, multiple_x5), (int32_t, over2blocks_nothing),
                  (int32_t, over2blocks_long3), (int32_t, over2blocks_long4), (int32_t, over2blocks_long5),
                  (int32_t, over2blocks_long6), (int32_t, over2blocks_lock2), (int32_t, over2blocks_lock3),
                  (int32_t, over2blocks_lock4), (int32_t, over2blocks_lock5), (int32_t, over2blocks_moving3),
                  (int32_t, over2blocks_moving4), (int32_t, over2blocks_moving5),
                  (int32_t, over2blocks_moving6), (int32_t, over2blocks_slot3), (int32_t, over2blocks_pipe2),
                  (int32_t, over2blocks_pipe3), (int32_t, prob1block_sugar), (int32_t, prob1block_prize),
                  (int32_t, prob1block_skill), (int32_t, prob1block_power), (int32_t, prob1block_coin),
                  (int32_t, prob1block_shield), (int32_t, prob1block_chameleon), (int32_t, prob1block_ghost),
                  (int32_t, prob1block_rotation), (int32_t, prob1block_freeze),
                  (int32_t, prob1block_blackhole), (int32_t, prob1block_pipe_horizon),
                  (int32_t, prob1block_pipe_vertical), (int32_t, prob1block_pipe_cross),
                  (int32_t, prob1block_pipe_bandup), (int32_t, prob1block_pipe_banddown),
                  (int32_t, prob1block_arrow_up), (int32_t, prob1block_arrow_down),
                  (int32_t, prob1block_arrow_left), (int32_t, prob1block_arrow_right),
                  (int32_t, prob1block_arrow_leftup), (int32_t, prob1block_arrow_rightup),
                  (int32_t, prob1block_arrow_leftdown), (int32_t, prob1block_arrow_rightdown),
                  (int32_t, prob1block_trump_spade), (int32_t, prob1block_trump_clover),
                  (int32_t, prob1block_trump_heart), (int32_t, prob1block_trump_diamond),
                  (int32_t, prob1block_trump_hexagon), (int32_t, prob1block_trump_circle),
                  (int32_t, prob1block_trump_verticalsqure), (int32_t, prob1block_trump_horizonsqure),
                  (int32_t, prob1block_prize_silver), (int32_t, prob1block_prize_gold),
                  (int32_t, prob1block_prize_rainbow), (int32_t, prob1block_skill_low),
                  (int32_t, prob1block_skill_medium), (int32_t, prob1block_skill_high))
    // The weight groups a row is composed from, in pick order.
    std::vector<int32_t> CountWeights() const;
    std::vector<int32_t> LengthWeights() const;
    std::vector<int32_t> CategoryWeights() const;
    std::vector<int32_t> PrizeWeights() const;
    std::vector<int32_t> SkillWeights() const;
    std::vector<int32_t> MultipleWeights() const;
};
struct BlockDataClass {
    std::vector<BlockData> ListBlockData;
};
struct RootData {
    ::BlockDataClass BlockDataClass;
};

// A stage block table ("inblock_" + mode): the weights new rows are composed from; row k serves turn k.
class InBlockData : public DataBase {
  public:
    RootData rootdata;
    TableDict<int32_t, BlockData> dicBlockData;
    std::vector<std::string> strAllinblockName{"Sugar", "Wafer", "Ghost"};

    // The start-up loader leaves this table alone: LoadInblockData loads it for each game.
    InBlockData() : DataBase("inblock") {}
    bool LoadData() override { return true; }
    bool ReadJson(std::string_view json) override;
    // The table of the stage mode of that name, or the tutorial's when the name holds "Tuto". False
    // (table left empty, LoadError naming table and row, the engine told to stop) when it is missing,
    // broken or unsound.
    bool LoadInblockData(const std::string& name);
    // The file name of a stage mode's table; "inblock_Sugar" for a name that no mode has.
    std::string InblockName(const std::string& stage) const;
    // The row that serves a turn: the turn's own, else the last; null for a turn below 1.
    const BlockData* RowOfTurn(int32_t turn) const;
};
