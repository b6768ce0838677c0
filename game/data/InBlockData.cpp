#include "data/InBlockData.h"

#include "data/DataMgr.h"
#include "data/StageData.h"
#include "data/TableCheck.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

bool BlockData::Read(TableParser& p) {
    return p.Int("turn", turn) && p.Int("sum1blocks_0", sum1blocks_0) &&
           p.Int("sum1blocks_1", sum1blocks_1) && p.Int("sum1blocks_2", sum1blocks_2) &&
           p.Int("sum1blocks_3", sum1blocks_3) && p.Int("sum1blocks_4", sum1blocks_4) &&
           p.Int("sum1blocks_5", sum1blocks_5) && p.Int("sum1blocks_6", sum1blocks_6) &&
           p.Int("multiple_x1", multiple_x1) && p.Int("multiple_x1_5", multiple_x1_5) &&
           p.Int("multiple_x2", multiple_x2) && p.Int("multiple_x2_5", multiple_x2_5) &&
           p.Int("multiple_x3", multiple_x3) && p.Int("multiple_x3_5", multiple_x3_5) &&
           p.Int("multiple_x4", multiple_x4) && p.Int("multiple_x4_5", multiple_x4_5) &&
           p.Int("multiple_x5", multiple_x5) && p.Int("over2blocks_nothing", over2blocks_nothing) &&
           p.Int("over2blocks_long3", over2blocks_long3) && p.Int("over2blocks_long4", over2blocks_long4) &&
           p.Int("over2blocks_long5", over2blocks_long5) && p.Int("over2blocks_long6", over2blocks_long6) &&
           p.Int("over2blocks_lock2", over2blocks_lock2) && p.Int("over2blocks_lock3", over2blocks_lock3) &&
           p.Int("over2blocks_lock4", over2blocks_lock4) && p.Int("over2blocks_lock5", over2blocks_lock5) &&
           p.Int("over2blocks_moving3", over2blocks_moving3) &&
           p.Int("over2blocks_moving4", over2blocks_moving4) &&
           p.Int("over2blocks_moving5", over2blocks_moving5) &&
           p.Int("over2blocks_moving6", over2blocks_moving6) &&
           p.Int("over2blocks_slot3", over2blocks_slot3) && p.Int("over2blocks_pipe2", over2blocks_pipe2) &&
           p.Int("over2blocks_pipe3", over2blocks_pipe3) && p.Int("prob1block_sugar", prob1block_sugar) &&
           p.Int("prob1block_prize", prob1block_prize) && p.Int("prob1block_skill", prob1block_skill) &&
           p.Int("prob1block_power", prob1block_power) && p.Int("prob1block_coin", prob1block_coin) &&
           p.Int("prob1block_shield", prob1block_shield) &&
           p.Int("prob1block_chameleon", prob1block_chameleon) &&
           p.Int("prob1block_ghost", prob1block_ghost) && p.Int("prob1block_rotation", prob1block_rotation) &&
           p.Int("prob1block_freeze", prob1block_freeze) &&
           p.Int("prob1block_blackhole", prob1block_blackhole) &&
           p.Int("prob1block_pipe_horizon", prob1block_pipe_horizon) &&
           p.Int("prob1block_pipe_vertical", prob1block_pipe_vertical) &&
           p.Int("prob1block_pipe_cross", prob1block_pipe_cross) &&
           p.Int("prob1block_pipe_bandup", prob1block_pipe_bandup) &&
           p.Int("prob1block_pipe_banddown", prob1block_pipe_banddown) &&
           p.Int("prob1block_arrow_up", prob1block_arrow_up) &&
           p.Int("prob1block_arrow_down", prob1block_arrow_down) &&
           p.Int("prob1block_arrow_left", prob1block_arrow_left) &&
           p.Int("prob1block_arrow_right", prob1block_arrow_right) &&
           p.Int("prob1block_arrow_leftup", prob1block_arrow_leftup) &&
           p.Int("prob1block_arrow_rightup", prob1block_arrow_rightup) &&
           p.Int("prob1block_arrow_leftdown", prob1block_arrow_leftdown) &&
           p.Int("prob1block_arrow_rightdown", prob1block_arrow_rightdown) &&
           p.Int("prob1block_trump_spade", prob1block_trump_spade) &&
           p.Int("prob1block_trump_clover", prob1block_trump_clover) &&
           p.Int("prob1block_trump_heart", prob1block_trump_heart) &&
           p.Int("prob1block_trump_diamond", prob1block_trump_diamond) &&
           p.Int("prob1block_trump_hexagon", prob1block_trump_hexagon) &&
           p.Int("prob1block_trump_circle", prob1block_trump_circle) &&
           p.Int("prob1block_trump_verticalsqure", prob1block_trump_verticalsqure) &&
           p.Int("prob1block_trump_horizonsqure", prob1block_trump_horizonsqure) &&
           p.Int("prob1block_prize_silver", prob1block_prize_silver) &&
           p.Int("prob1block_prize_gold", prob1block_prize_gold) &&
           p.Int("prob1block_prize_rainbow", prob1block_prize_rainbow) &&
           p.Int("prob1block_skill_low", prob1block_skill_low) &&
           p.Int("prob1block_skill_medium", prob1block_skill_medium) &&
           p.Int("prob1block_skill_high", prob1block_skill_high);
}

bool RootData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "BlockDataClass", "ListBlockData", BlockDataClass.ListBlockData);
}

bool InBlockData::ReadJson(std::string_view json) {
    ClearError();
    rootdata = RootData{};
    dicBlockData.Clear();
    TableParser parser(strFileName.empty() ? std::string("inblock")
                                           : strFileName.substr(strFileName.rfind('/') + 1));
    auto root = GetInfo<RootData>(json, parser);
    if (!root) return Failed(parser.error());
    rootdata = std::move(*root);
    const auto& rows = rootdata.BlockDataClass.ListBlockData;
    for (size_t i = 0; i < rows.size(); ++i) {
        dicBlockData.Add(static_cast<int32_t>(i) + 1, &rows[i]);
    }
    return true;
}

std::string InBlockData::InblockName(const std::string& stage) const {
    DataMgr* mgr = DataMgr::Instance();
    if (StageData* stages = mgr->DataStage.get())
        for (const auto& row : stages->rootData.StageModeClass.ListStageModeData)
            if (row.stage_mode == stage) return row.stagefilename;
    return "inblock_Sugar";
}

bool InBlockData::LoadInblockData(const std::string& name) {
    const std::string file = name.find("Tuto") != std::string::npos ? "inblock_Tuto" : InblockName(name);
    bool ok = LoadTable(file);
    if (ok) {
        std::vector<std::string> faults;
        TableCheck::CheckInblock(file, *this, faults);
        if (!faults.empty()) {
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

const BlockData* InBlockData::RowOfTurn(int32_t turn) const {
    // Keys run 1..n, so stepping down from the turn ends at min(turn, n).
    if (turn < 1 || dicBlockData.empty()) return nullptr;
    const auto n = static_cast<int32_t>(dicBlockData.Count());
    return dicBlockData.Find(turn < n ? turn : n);
}

std::vector<int32_t> BlockData::CountWeights() const {
    const BlockData& r = *this;
    return {r.sum1blocks_0, r.sum1blocks_1, r.sum1blocks_2, r.sum1blocks_3,
            r.sum1blocks_4, r.sum1blocks_5, r.sum1blocks_6};
}

std::vector<int32_t> BlockData::LengthWeights() const {
    const BlockData& r = *this;
    return {r.over2blocks_nothing, r.over2blocks_long3,   r.over2blocks_long4,   r.over2blocks_long5,
            r.over2blocks_long6,   r.over2blocks_lock2,   r.over2blocks_lock3,   r.over2blocks_lock4,
            r.over2blocks_lock5,   r.over2blocks_moving3, r.over2blocks_moving4, r.over2blocks_moving5,
            r.over2blocks_moving6, r.over2blocks_slot3,   r.over2blocks_pipe2,   r.over2blocks_pipe3};
}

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

std::vector<int32_t> BlockData::SkillWeights() const {
    const BlockData& r = *this;
    return {r.prob1block_skill_low, r.prob1block_skill_medium, r.prob1block_skill_high};
}

std::vector<int32_t> BlockData::MultipleWeights() const {
    const BlockData& r = *this;
    return {r.multiple_x1,   r.multiple_x1_5, r.multiple_x2,   r.multiple_x2_5, r.multiple_x3,
            r.multiple_x3_5, r.multiple_x4,   r.multiple_x4_5, r.multiple_x5};
}
