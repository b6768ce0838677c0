/*
 * Turns weighted table rows into random choices for a new board row. init must run first to take
 * the table, then isExistData selects a row by storing its key in nLevel. Each draw after that
 * fetches the row again, extracts one group of weights and picks an index from it, so all draws
 * share the same selection until isExistData is called again.
 */
#include "blocks/CalcBlock.h"

#include <numeric>

#include "common/ComMethod.h"
#include "data/DataMgr.h"

void CalcBlock::init() {
    DataMgr* data = DataMgr::Instance();
    dicBlockData = data && data->DataInblock ? &data->DataInblock->dicBlockData : nullptr;
}

bool CalcBlock::isExistData(int32_t level) {
    // With keys 1, 5 and 10, level 7 tries 7 and 6, then settles on 5. A level below 1 never
    // enters the loop and finds nothing.
    if (dicBlockData)
        for (int32_t k = level; k >= 1; --k)
            if (dicBlockData->ContainsKey(k)) {
                nLevel = k;
                return true;
            }
    // Drops the earlier selection, so that later draws do not go on using its row.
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

// The answer is a position in the weight list, or -1 when no row is selected or the weights sum to
// 0. Check for -1 before using it as an enum value.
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

// Zero weights are skipped. With only x4, x3 and x2 weighted, 4 and 3 answer true, while 2 is
// never reached and answers false.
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
        // Exact comparison works because multiples of one half have no rounding error in a float.
        if (m == multiplier) return true;
        if (++found == 2) break;
    }
    return false;
}

// These forwarders share one plain signature, so Pick can take any of them as a function pointer.
std::vector<int32_t> CalcBlock::CountWeights(const BlockData& r) {
    return r.CountWeights();
}

std::vector<int32_t> CalcBlock::LengthWeights(const BlockData& r) {
    return r.LengthWeights();
}

std::vector<int32_t> CalcBlock::CategoryWeights(const BlockData& r) {
    return r.CategoryWeights();
}

std::vector<int32_t> CalcBlock::PrizeWeights(const BlockData& r) {
    return r.PrizeWeights();
}

std::vector<int32_t> CalcBlock::SkillWeights(const BlockData& r) {
    return r.SkillWeights();
}

std::vector<int32_t> CalcBlock::MultipleWeights(const BlockData& r) {
    return r.MultipleWeights();
}
