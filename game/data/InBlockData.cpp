/*
 * Loads the block table of one stage and hands out its weights by turn. LoadInblockData picks a
 * table from the stage name, loads and checks it, and reports a failure to the engine. RowOfTurn
 * then finds the row for a turn, and the weight methods of BlockData turn groups of its columns
 * into vectors. DataMgr's stage table should be loaded first, since InblockName searches it.
 */
#include "data/InBlockData.h"

#include "data/DataMgr.h"
#include "data/StageData.h"
#include "data/TableCheck.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

// No key column is passed, as the rows are keyed by number; RowOfTurn relies on that.
bool InBlockData::ReadJson(std::string_view json) {
    return ReadNumbered(json, "BlockDataClass", "ListBlockData", rootdata,
                        rootdata.BlockDataClass.ListBlockData, dicBlockData);
}

// The first row with this stage_mode wins. Without a stage reader or a matching row the Sugar
// table is used, so an unknown stage name is not an error.
std::string InBlockData::InblockName(const std::string& stage) const {
    DataMgr* mgr = DataMgr::Instance();
    if (StageData* stages = mgr->DataStage.get())
        for (const auto& row : stages->rootData.StageModeClass.ListStageModeData)
            if (row.stage_mode == stage) return row.stagefilename;
    return "inblock_Sugar";
}

bool InBlockData::LoadInblockData(const std::string& name) {
    // A name with "Tuto" anywhere in it, in that exact case, skips the stage table.
    const std::string file = name.find("Tuto") != std::string::npos ? "inblock_Tuto" : InblockName(name);
    bool ok = LoadTable(file);
    if (ok) {
        std::vector<std::string> faults;
        TableCheck::CheckInblock(file, *this, faults);
        if (!faults.empty()) {
            // The rows are emptied before the fault is recorded, so a table that fails the check
            // is not left for RowOfTurn to use.
            Empty();
            ok = Failed(faults.front());
        }
    }
    if (!ok) {
        if (eng::Engine::Exists())
            eng::Engine::Get().Fail("Stage block table not loaded: " + LoadError());
        else
            eng::Debug::LogError("Stage block table not loaded: " + LoadError());
    }
    return ok;
}

// With 30 rows, turn 12 gives row 12, turn 45 gives row 30 and turn 0 gives null.
const BlockData* InBlockData::RowOfTurn(int32_t turn) const {
    // Keys run 1..n, so stepping down from the turn ends at min(turn, n).
    if (turn < 1 || dicBlockData.empty()) return nullptr;
    const auto n = static_cast<int32_t>(dicBlockData.Count());
    return dicBlockData.Find(turn < n ? turn : n);
}

// Index i holds sum1blocks_i, for i from 0 to 6.
std::vector<int32_t> BlockData::CountWeights() const {
    const BlockData& r = *this;
    return {r.sum1blocks_0, r.sum1blocks_1, r.sum1blocks_2, r.sum1blocks_3,
            r.sum1blocks_4, r.sum1blocks_5, r.sum1blocks_6};
}

// Only the position tells the weights apart, so the order must stay: 0 is nothing, 1 to 4 are
// long3 to long6, 5 to 8 lock2 to lock5, 9 to 12 moving3 to moving6, 13 slot3, 14 and 15 pipe2 and
// pipe3.
std::vector<int32_t> BlockData::LengthWeights() const {
    const BlockData& r = *this;
    return {r.over2blocks_nothing, r.over2blocks_long3,   r.over2blocks_long4,   r.over2blocks_long5,
            r.over2blocks_long6,   r.over2blocks_lock2,   r.over2blocks_lock3,   r.over2blocks_lock4,
            r.over2blocks_lock5,   r.over2blocks_moving3, r.over2blocks_moving4, r.over2blocks_moving5,
            r.over2blocks_moving6, r.over2blocks_slot3,   r.over2blocks_pipe2,   r.over2blocks_pipe3};
}

// Gives 32 weights by position. The eight arrows start at index 16 with right and go round
// anticlockwise, so 18 is up, 20 left and 22 down.
std::vector<int32_t> BlockData::CategoryWeights() const {
    const BlockData& r = *this;
    return {r.prob1block_sugar,
            r.prob1block_prize,
            r.prob1block_skill,
            r.prob1block_power,
            r.prob1block_coin,
            r.prob1block_shield,
            r.prob1block_ghost,
            r.prob1block_chameleon,
            r.prob1block_rotation,
            r.prob1block_freeze,
            r.prob1block_blackhole,
            r.prob1block_pipe_horizon,
            r.prob1block_pipe_vertical,
            r.prob1block_pipe_cross,
            r.prob1block_pipe_bandup,
            r.prob1block_pipe_banddown,
            r.prob1block_arrow_right,
            r.prob1block_arrow_rightup,
            r.prob1block_arrow_up,
            r.prob1block_arrow_leftup,
            r.prob1block_arrow_left,
            r.prob1block_arrow_leftdown,
            r.prob1block_arrow_down,
            r.prob1block_arrow_rightdown,
            r.prob1block_trump_spade,
            r.prob1block_trump_clover,
            r.prob1block_trump_heart,
            r.prob1block_trump_diamond,
            r.prob1block_trump_hexagon,
            r.prob1block_trump_circle,
            r.prob1block_trump_verticalsqure,
            r.prob1block_trump_horizonsqure};
}

std::vector<int32_t> BlockData::PrizeWeights() const {
    const BlockData& r = *this;
    return {r.prob1block_prize_silver, r.prob1block_prize_gold, r.prob1block_prize_rainbow};
}

// Index 0 is low, 1 medium and 2 high.
std::vector<int32_t> BlockData::SkillWeights() const {
    const BlockData& r = *this;
    return {r.prob1block_skill_low, r.prob1block_skill_medium, r.prob1block_skill_high};
}

// By the column names, index i stands for a factor of 1 + 0.5 * i: index 3 is multiple_x2_5 and
// index 8 is multiple_x5.
std::vector<int32_t> BlockData::MultipleWeights() const {
    const BlockData& r = *this;
    return {r.multiple_x1,   r.multiple_x1_5, r.multiple_x2,   r.multiple_x2_5, r.multiple_x3,
            r.multiple_x3_5, r.multiple_x4,   r.multiple_x4_5, r.multiple_x5};
}
