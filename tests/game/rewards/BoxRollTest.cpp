/*
 * Rolls a prize box against small hand-made collections and checks what a roll may contain. The
 * fixture turns a list of characters and one box row into JSON, feeds it to the data readers,
 * saves a matching character list and creates the box component. Tests that roll call Load first,
 * then GetBoxStore, and read the result lists it leaves on the box. Because draws are random, the
 * table cases are rolled 50 times each and state only results that must hold for every roll.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "data/RandomGoldData.h"
#include "data/RandomProbData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/test/Harness.h"
#include "rewards/PrizeBox_Base.h"
#include "save/UserData.h"

namespace {

// One character as seen from two sides: id, grade, condition and maxLV go into the data row, while
// state and level go into the saved UserChar.
struct Char {
    int id;
    const char* grade;
    const char* condition;  // Unlock_condition
    const char* state;      // "Get", "UnLock" or "Lock"
    int level;
    int maxLV = 5;
};

// Joins the row as plain text without escaping, so grade and condition must not contain quotes or
// backslashes.
std::string CharRow(const Char& c) {
    return "{\"char_id\":" + std::to_string(c.id) + ",\"CharName_Reference\":\"CharName_" +
           std::to_string(c.id) +
           "\",\"SkillText_Reference\":\"s\",\"SkillActText\":\"a\",\"cooldown\":10,\"grade\":\"" + c.grade +
           "\",\"MaxLV\":" + std::to_string(c.maxLV) + ",\"LV_Type\":\"LV_Yes\",\"Unlock_condition\":\"" +
           c.condition +
           "\",\"UserRewards\":1,\"Price_Cash\":0,\"Price_Dollar\":0.0,\"LockMessege_Reference\":\"l\","
           "\"Story_Reference\":\"t\",\"Sprite_Name\":\"p\"}";
}

// Filled by position: {4, 10, 10, 10, 10, 0, 1, 2} means 4 draws, weight 10 for each of the three
// grades and for gold, no extra gold, then 1 guaranteed Savory and 2 guaranteed Gorgeous draws.
struct Box {
    int rewardCount, tasty, savory, gorgeous, gold, goldbox, needSavory, needGorgeous;
};

class BoxRoll : public ::testing::Test {
  protected:
    // Can be called again within one test. A failed ASSERT returns from Load only, so the new box
    // is made only when all three tables were read.
    void Load(const std::vector<Char>& chars, const Box& b) {
        // A previous Load left its manager in the scene; it is destroyed at once so that only the
        // new tables can be found.
        if (DataMgr* old = eng::FindObjectOfType<DataMgr>(true)) eng::DestroyImmediate(old->gameObject());
        DataMgr* mgr = DataMgr::CreateWithReaders();
        std::string rows;
        for (const auto& c : chars)
            rows += (rows.empty() ? "" : ",") + CharRow(c);
        ASSERT_TRUE(mgr->DataCharInfo->ReadJson("{\"CharInfoClass\":{\"ListCharInfoData\":[" + rows + "]}}"))
            << mgr->DataCharInfo->LoadError();
        ASSERT_TRUE(mgr->DataRandomProb->ReadJson(
            "{\"RandomDataClass\":{\"ListRadomBoxData\":[{\"Box\":\"ingame_Goldbox\",\"Reward_Count\":" +
            std::to_string(b.rewardCount) + ",\"Tasty\":" + std::to_string(b.tasty) +
            ",\"Savory\":" + std::to_string(b.savory) + ",\"Gorgeous\":" + std::to_string(b.gorgeous) +
            ",\"Gold\":" + std::to_string(b.gold) + ",\"Goldbox\":" + std::to_string(b.goldbox) +
            ",\"Cost_Gold\":0,\"Cost_Cash\":0,\"Need_SavoryCount\":" + std::to_string(b.needSavory) +
            ",\"Need_GorgeousCount\":" + std::to_string(b.needGorgeous) + "}]}}"))
            << mgr->DataRandomProb->LoadError();
        // Two amounts with equal weight, 50 and 150, are the only values the gold check in the
        // table test accepts.
        ASSERT_TRUE(mgr->DataRandomGold->ReadJson(
            R"({"RandomGoldDataClass":{"ListRadomGoldData":[{"GoldResult":50,"GoldResult_Prob":1},)"
            R"({"GoldResult":150,"GoldResult_Prob":1}]}})"))
            << mgr->DataRandomGold->LoadError();
        cCharList list;
        for (const auto& c : chars) {
            UserChar u;
            u.strCharType = c.state;
            // The row is looked up by id in the table read above, so the save can be built only
            // after DataCharInfo is loaded.
            u.CharData = *mgr->DataCharInfo->dicData.Find(c.id);
            u.CharLevel = c.level;
            list.ListChar.push_back(u);
        }
        UserData::set_CharList(list);
        box = eng::GameObject::Create("Box")->AddComponent<PrizeBox_Base>();
        // The same key as the Box value in the row above, which ties this component to the weights
        // under test.
        box->strBoxName = "ingame_Goldbox";
    }
    // Adds up GetCount because repeated draws of one character share an entry: three draws of id 7
    // give a list of size 1 but 3 draws.
    static int Draws(const std::vector<PrizeBox_Base::stGetChar>& list) {
        int n = 0;
        for (const auto& e : list)
            n += e.GetCount;
        return n;
    }
    eng::test::Harness harness;
    PrizeBox_Base* box = nullptr;
};

// A total of zero, from zero weights or an empty list, must answer -1. Comparing the whole set of
// 200 answers works both ways: no wrong index appears, and for {1, 1} both indexes must turn up.
TEST_F(BoxRoll, ThePickNeverAnswersAnIndexWithoutWeight) {
    struct Case {
        std::vector<int32_t> weights;
        std::set<int32_t> answers;
    };
    const std::vector<Case> cases = {{{1, 1}, {0, 1}}, {{0, 0, 0, 5}, {3}}, {{0, 0}, {-1}}, {{}, {-1}}};
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(PrizeBox_Base::CalcPercent(c.weights, PrizeBox_Base::TotalPercent(c.weights)));
        EXPECT_EQ(seen, c.answers);
    }
}

// Each case: the collection, the box row, and what 50 rolls must all show.
TEST_F(BoxRoll, DrawsOnlyWhatThePlayerCanStillImprove) {
    struct Case {
        const char* name;
        std::vector<Char> chars;
        Box box;
        int tasty, savory, gorgeous, gold;  // draws per list, -1 for "any"
    };
    const Char tastyTop{1, "Tasty", "GetFirst", "Get", 5};
    const Char tastyLocked{2, "Tasty", "Unlock", "Lock", 1};
    // Owned and below its top level, so only the Package condition can keep it out of the draws.
    const Char tastyPackage{3, "Tasty", "Package", "Get", 1};
    const Char savory{4, "Savory", "Unlock", "UnLock", 1};
    const Char gorgeous{5, "Gorgeous", "Cash", "Get", 2};
    // In the first case Savory and gold split the 4 draws at random, hence -1 for both, and the 2
    // guaranteed Gorgeous draws vanish because no such character exists. In the fourth, 2 + 3
    // guaranteed draws exceed the count of 2: all five are made and no weighted draw follows, so
    // gold stays 0 despite its weight.
    const std::vector<Case> cases = {
        {"a grade all at top, locked or package: never drawn, its guaranteed draws dropped",
         {tastyTop, tastyLocked, tastyPackage, savory},
         {4, 10, 10, 10, 10, 0, 1, 2},
         0,
         -1,
         0,
         -1},
        {"nothing to improve, gold weighs: every draw is gold",
         {tastyTop, tastyLocked},
         {5, 10, 10, 10, 1, 0, 1, 1},
         0,
         0,
         0,
         5},
        {"nothing to improve, no gold weight: empty but for the extra gold",
         {tastyTop, tastyPackage},
         {5, 10, 10, 10, 0, 2, 1, 1},
         0,
         0,
         0,
         2},
        {"guaranteed draws past the draw count: only they are made",
         {savory, gorgeous},
         {2, 0, 10, 10, 10, 0, 2, 3},
         0,
         2,
         3,
         0},
        {"an UnLock character can be drawn", {savory, tastyLocked}, {3, 10, 10, 0, 0, 0, 0, 0}, 0, 3, 0, 0},
        {"extra gold follows the roll", {gorgeous}, {1, 0, 0, 5, 0, 2, 0, 0}, 0, 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.chars, c.box);
        // The box is rolled again without a reload, so the exact counts also prove that each roll
        // starts from empty lists.
        for (int roll = 0; roll < 50; ++roll) {
            const int32_t entries = box->GetBoxStore();
            // The answer counts entries, not draws: each gold draw is its own entry, while repeats
            // of a character are merged.
            EXPECT_EQ(entries, int32_t(box->listGetGold.size() + box->listGetCharTasty.size() +
                                       box->listGetCharSavory.size() + box->listGetCharGorgeous.size()));
            if (c.tasty >= 0) {
                EXPECT_EQ(Draws(box->listGetCharTasty), c.tasty);
            }
            if (c.savory >= 0) {
                EXPECT_EQ(Draws(box->listGetCharSavory), c.savory);
            }
            if (c.gorgeous >= 0) {
                EXPECT_EQ(Draws(box->listGetCharGorgeous), c.gorgeous);
            }
            if (c.gold >= 0) {
                EXPECT_EQ(int(box->listGetGold.size()), c.gold);
            }
            for (int32_t g : box->listGetGold)
                EXPECT_TRUE(g == 50 || g == 150);
        }
    }
}

// With one character and no weight on gold, all 3 draws must land on id 7.
TEST_F(BoxRoll, OneCharacterDrawnThreeTimesIsOneEntry) {
    Load({{7, "Tasty", "GetFirst", "Get", 1}}, {3, 10, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(box->GetBoxStore(), 1);
    ASSERT_EQ(box->listGetCharTasty.size(), 1u);
    EXPECT_EQ(box->listGetCharTasty[0].CharID, 7);
    EXPECT_EQ(box->listGetCharTasty[0].GetCount, 3);
    // Nothing saved changes with a roll.
    EXPECT_EQ(UserData::CharList().ListChar[0].CharLevel, 1);
}

}  // namespace
