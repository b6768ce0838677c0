/*
 * Rolls a box in two stages: a weighted draw picks a grade or gold, then a second draw picks the
 * character or the amount. GetBoxStore clears the result lists, lets CalcBox do the row's draws
 * and CalcGoldStore the extra gold ones, and counts the entries. Both stages go through
 * CalcPercent, whose -1 means that the draw yields nothing. The results stay in the public lists
 * until the next GetBoxStore.
 */
#include "rewards/PrizeBox_Base.h"

#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "data/RandomGoldData.h"
#include "data/RandomProbData.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "save/SaveTables.h"
#include "save/UserChar.h"
#include "save/UserData.h"

namespace {

// Prefers the current table row to the copy saved with the character. The fallback points into c
// itself, so the result must not outlive c.
const CharInfoDataClass* RowOf(const UserChar& c) {
    if (!c.CharData) return nullptr;
    if (const CharInfoDataClass* row = SaveTables::CharInfo(c.CharData->char_id)) return row;
    return &*c.CharData;
}

}  // namespace

// The cap is read through RowOf, so a table with a higher MaxLV makes a character that had reached
// its old cap drawable again.
bool PrizeBox_Base::Eligible(const UserChar& c) {
    const CharInfoDataClass* row = RowOf(c);
    return row && c.strCharType != UserChar::stLock && row->Unlock_condition != UserData::strPackage &&
           c.CharLevel < row->MaxLV;
}

std::string PrizeBox_Base::GradeOf(const UserChar& c) {
    const CharInfoDataClass* row = RowOf(c);
    return row ? row->grade : std::string();
}

int32_t PrizeBox_Base::TotalPercent(const std::vector<int32_t>& weights) {
    int64_t total = 0;
    for (int32_t w : weights)
        total += w;
    return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

// Walks the running sum up to r. With weights {50, 30, 0, 20} and r = 65 the sums are 50 and 80,
// so index 1 wins. A weight of 0 never wins, since it does not raise the sum.
int32_t PrizeBox_Base::CalcPercent(const std::vector<int32_t>& weights, int32_t total) {
    if (total <= 0) return -1;
    const int32_t r = eng::Random::Range(1, total + 1);
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int32_t>(i);
    }
    return -1;
}

// CalcBox has to run before CalcGoldStore because it sets extraGold_. Two gold draws, one Tasty
// character drawn twice and one Savory character give 2 + 1 + 1 = 4.
int32_t PrizeBox_Base::GetBoxStore() {
    listGetCharTasty.clear();
    listGetCharSavory.clear();
    listGetCharGorgeous.clear();
    listGetGold.clear();
    CalcBox(strBoxName);
    CalcGoldStore();
    return static_cast<int32_t>(listGetGold.size() + listGetCharTasty.size() + listGetCharSavory.size() +
                                listGetCharGorgeous.size());
}

void PrizeBox_Base::CalcBox(const std::string& boxName) {
    // Reset before the lookup, so that an unknown box does not inherit the extra gold of the one
    // before.
    extraGold_ = 0;
    DataMgr* dm = DataMgr::Instance();
    const RadomBoxData* row = dm->DataRandomProb ? dm->DataRandomProb->dicData.Find(boxName) : nullptr;
    if (!row) {
        eng::Debug::LogError("randombox_Prob has no row " + boxName);
        return;
    }
    extraGold_ = row->Goldbox;
    // One snapshot serves all draws of the box, so a character already drawn stays in the pool and
    // can come again.
    const std::vector<UserChar> collection = UserData::CharList().ListChar;
    int32_t tasty = 0, savory = 0, gorgeous = 0;
    for (const UserChar& c : collection) {
        if (!Eligible(c)) continue;
        const std::string grade = GradeOf(c);
        // A grade gets its weight only if some eligible character has it; otherwise it stays at 0
        // and its share falls to the other grades and gold.
        if (grade == "Tasty") tasty = row->Tasty;
        if (grade == "Savory") savory = row->Savory;
        if (grade == "Gorgeous") gorgeous = row->Gorgeous;
    }
    const std::vector<int32_t> weights = {tasty, savory, gorgeous, row->Gold};
    const int32_t total = TotalPercent(weights);
    // The guaranteed draws come out of Reward_Count: with 5 rewards, 1 Gorgeous and 1 Savory
    // needed, 3 draws are left to chance. A grade with weight 0 loses its guarantee, and those
    // draws go back to chance.
    const int32_t g = gorgeous != 0 ? row->Need_GorgeousCount : 0;
    const int32_t s = savory != 0 ? row->Need_SavoryCount : 0;
    for (int32_t i = 0; i < row->Reward_Count - g - s; ++i) {
        switch (CalcPercent(weights, total)) {
            case 0:
                GetGradeChar("Tasty", listGetCharTasty, collection);
                break;
            case 1:
                GetGradeChar("Savory", listGetCharSavory, collection);
                break;
            case 2:
                GetGradeChar("Gorgeous", listGetCharGorgeous, collection);
                break;
            case 3:
                CalcGold();
                break;
            default:
                break;  // nothing to draw: the draw is spent
        }
    }
    for (int32_t i = 0; i < g; ++i)
        GetGradeChar("Gorgeous", listGetCharGorgeous, collection);
    for (int32_t i = 0; i < s; ++i)
        GetGradeChar("Savory", listGetCharSavory, collection);
}

void PrizeBox_Base::CalcGoldStore() {
    for (int32_t i = 0; i < extraGold_; ++i)
        CalcGold();
}

void PrizeBox_Base::CalcGold() {
    DataMgr* dm = DataMgr::Instance();
    if (!dm->DataRandomGold) return;
    const auto& rows = dm->DataRandomGold->rootData.RandomGoldDataClass.ListRadomGoldData;
    std::vector<int32_t> weights;
    weights.reserve(rows.size());
    for (const auto& r : rows)
        weights.push_back(r.GoldResult_Prob);
    // The weights stand in row order, so the index drawn is also the row's index.
    const int32_t i = CalcPercent(weights, TotalPercent(weights));
    if (i >= 0) listGetGold.push_back(rows[static_cast<size_t>(i)].GoldResult);
}

void PrizeBox_Base::GetGradeChar(const std::string& grade, std::vector<stGetChar>& target,
                                 const std::vector<UserChar>& collection) {
    std::vector<int32_t> ids;
    for (const UserChar& c : collection)
        if (Eligible(c) && GradeOf(c) == grade) ids.push_back(c.char_id());
    if (ids.empty()) return;
    // Equal weights make the pick uniform despite the rounding: 3 candidates weigh 33 each, and
    // the total is 99, not 100.
    const std::vector<int32_t> weights(ids.size(), static_cast<int32_t>(100 / ids.size()));
    const int32_t i = CalcPercent(weights, TotalPercent(weights));
    if (i < 0) return;  // more than 100 candidates: every weight is 0 and the draw is spent
    const int32_t id = ids[static_cast<size_t>(i)];
    // A repeated character raises its count instead of adding an entry, which keeps GetBoxStore's
    // count to distinct characters.
    for (auto& e : target)
        if (e.CharID == id) {
            ++e.GetCount;
            return;
        }
    target.push_back({id, 1});
}
