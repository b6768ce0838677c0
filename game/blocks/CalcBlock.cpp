#include "blocks/CalcBlock.h"

#include <numeric>

#include "data/ComMethod.h"
#include "data/DataMgr.h"

void CalcBlock::init() {
    DataMgr* data = DataMgr::Instance();
    dicBlockData = data && data->DataInblock ? &data->DataInblock->dicBlockData : nullptr;
}

bool CalcBlock::isExistData(int32_t level) {
    if (dicBlockData)
        for (int32_t k = level; k >= 1; --k)
            if (dicBlockData->ContainsKey(k)) {
                nLevel = k;
                return true;
            }
    nLevel = -1;
    return false;
}

const BlockData* CalcBlock::Row() const {
    return dicBlockData ? dicBlockData->Find(nLevel) : nullptr;
}

int32_t CalcBlock::TotalPercent(const std::vector<int32_t>& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

int CalcBlock::CalcPercent(const std::vector<int32_t>& weights, int32_t total) {
    return ComMethod::CalcPercent(weights, total);
}

int CalcBlock::Pick(std::vector<int32_t> (*group)(const BlockData&)) {
    const BlockData* row = Row();
    if (!row) return -1;
    std::vector<int32_t> w = group(*row);
    return CalcPercent(w, TotalPercent(w));
}

int CalcBlock::CalcTotalBlockNum() {
    return Pick(&CountWeights);
}
int CalcBlock::CalcNomalBlockLength() {
    return Pick(&LengthWeights);
}
int CalcBlock::CalcBlockType() {
    return Pick(&CategoryWeights);
}
int CalcBlock::CalcPrizeType() {
    return Pick(&PrizeWeights);
}
int CalcBlock::CalcSkillBoxType() {
    return Pick(&SkillWeights);
}
int CalcBlock::CalcMultiple() {
    return Pick(&MultipleWeights);
}

bool CalcBlock::CalcMultipleAni(float multiplier) {
    const BlockData* row = Row();
    if (!row) return false;
    const std::pair<int32_t, float> highFirst[] = {{row->multiple_x5, 5.f}, {row->multiple_x4_5, 4.5f},
                                                   {row->multiple_x4, 4.f}, {row->multiple_x3_5, 3.5f},
                                                   {row->multiple_x3, 3.f}, {row->multiple_x2_5, 2.5f},
                                                   {row->multiple_x2, 2.f}, {row->multiple_x1_5, 1.5f}};
    int found = 0;
    for (auto [weight, m] : highFirst) {
        if (weight == 0) continue;
        if (m == multiplier) return true;
        if (++found == 2) break;
    }
    return false;
}

std::vector<int32_t> CalcBlock::CountWeights(const BlockData& r) {
    return {r.sum1blocks_0, r.sum1blocks_1, r.sum1blocks_2, r.sum1blocks_3,
            r.sum1blocks_4, r.sum1blocks_5, r.sum1blocks_6};
}

std::vector<int32_t> CalcBlock::LengthWeights(const BlockData& r) {
    return {r.over2blocks_nothing, r.over2blocks_long3,   r.over2blocks_long4,   r.over2blocks_long5,
            r.over2blocks_long6,   r.over2blocks_lock2,   r.over2blocks_lock3,   r.over2blocks_lock4,
            r.over2blocks_lock5,   r.over2blocks_moving3, r.over2blocks_moving4, r.over2blocks_moving5,
            r.over2blocks_moving6, r.over2blocks_slot3,   r.over2blocks_pipe2,   r.over2blocks_pipe3};
}

std::vector<int32_t> CalcBlock::CategoryWeights(const BlockData& r) {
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

std::vector<int32_t> CalcBlock::PrizeWeights(const BlockData& r) {
    return {r.prob1block_prize_silver, r.prob1block_prize_gold, r.prob1block_prize_rainbow};
}

std::vector<int32_t> CalcBlock::SkillWeights(const BlockData& r) {
    return {r.prob1block_skill_low, r.prob1block_skill_medium, r.prob1block_skill_high};
}

std::vector<int32_t> CalcBlock::MultipleWeights(const BlockData& r) {
    return {r.multiple_x1,   r.multiple_x1_5, r.multiple_x2,   r.multiple_x2_5, r.multiple_x3,
            r.multiple_x3_5, r.multiple_x4,   r.multiple_x4_5, r.multiple_x5};
}
