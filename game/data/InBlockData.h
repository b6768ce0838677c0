#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct BlockData {
    int32_t turn = 0;
    int32_t sum1blocks_0 = 0;
    int32_t sum1blocks_1 = 0;
    int32_t sum1blocks_2 = 0;
    int32_t sum1blocks_3 = 0;
    int32_t sum1blocks_4 = 0;
    int32_t sum1blocks_5 = 0;
    int32_t sum1blocks_6 = 0;
    int32_t multiple_x1 = 0;
    int32_t multiple_x1_5 = 0;
    int32_t multiple_x2 = 0;
    int32_t multiple_x2_5 = 0;
    int32_t multiple_x3 = 0;
    int32_t multiple_x3_5 = 0;
    int32_t multiple_x4 = 0;
    int32_t multiple_x4_5 = 0;
    int32_t multiple_x5 = 0;
    int32_t over2blocks_nothing = 0;
    int32_t over2blocks_long3 = 0;
    int32_t over2blocks_long4 = 0;
    int32_t over2blocks_long5 = 0;
    int32_t over2blocks_long6 = 0;
    int32_t over2blocks_lock2 = 0;
    int32_t over2blocks_lock3 = 0;
    int32_t over2blocks_lock4 = 0;
    int32_t over2blocks_lock5 = 0;
    int32_t over2blocks_moving3 = 0;
    int32_t over2blocks_moving4 = 0;
    int32_t over2blocks_moving5 = 0;
    int32_t over2blocks_moving6 = 0;
    int32_t over2blocks_slot3 = 0;
    int32_t over2blocks_pipe2 = 0;
    int32_t over2blocks_pipe3 = 0;
    int32_t prob1block_sugar = 0;
    int32_t prob1block_prize = 0;
    int32_t prob1block_skill = 0;
    int32_t prob1block_power = 0;
    int32_t prob1block_coin = 0;
    int32_t prob1block_shield = 0;
    int32_t prob1block_chameleon = 0;
    int32_t prob1block_ghost = 0;
    int32_t prob1block_rotation = 0;
    int32_t prob1block_freeze = 0;
    int32_t prob1block_blackhole = 0;
    int32_t prob1block_pipe_horizon = 0;
    int32_t prob1block_pipe_vertical = 0;
    int32_t prob1block_pipe_cross = 0;
    int32_t prob1block_pipe_bandup = 0;
    int32_t prob1block_pipe_banddown = 0;
    int32_t prob1block_arrow_up = 0;
    int32_t prob1block_arrow_down = 0;
    int32_t prob1block_arrow_left = 0;
    int32_t prob1block_arrow_right = 0;
    int32_t prob1block_arrow_leftup = 0;
    int32_t prob1block_arrow_rightup = 0;
    int32_t prob1block_arrow_leftdown = 0;
    int32_t prob1block_arrow_rightdown = 0;
    int32_t prob1block_trump_spade = 0;
    int32_t prob1block_trump_clover = 0;
    int32_t prob1block_trump_heart = 0;
    int32_t prob1block_trump_diamond = 0;
    int32_t prob1block_trump_hexagon = 0;
    int32_t prob1block_trump_circle = 0;
    int32_t prob1block_trump_verticalsqure = 0;
    int32_t prob1block_trump_horizonsqure = 0;
    int32_t prob1block_prize_silver = 0;
    int32_t prob1block_prize_gold = 0;
    int32_t prob1block_prize_rainbow = 0;
    int32_t prob1block_skill_low = 0;
    int32_t prob1block_skill_medium = 0;
    int32_t prob1block_skill_high = 0;
    bool Read(TableParser& p);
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
    bool Read(TableParser& p, const nlohmann::json& j);
};

// A stage block table ("inblock_" + mode): the weights new rows are composed from; row k serves turn k.
class InBlockData : public DataBase {
  public:
    RootData rootdata;
    TableDict<int32_t, BlockData> dicBlockData;
    std::vector<std::string> strAllinblockName{"Sugar", "Wafer", "Ghost"};

    // The start-up loader leaves this table alone: LoadInblockData loads it for each game.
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
