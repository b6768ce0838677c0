/*
 * Runs TableCheck over the shipped source tables, first as they are and then with a rule broken in
 * one table at a time. SourceTables reads the JSON files and collects faults met while reading;
 * TableCheck::Check looks at the loaded set and returns its faults as text lines. The second test
 * loads the set once, and for each case swaps in one edited table, gathers the faults of both
 * stages, looks for the expected words and restores the original text. That last step matters
 * because the cases share one set.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/SourceTables.h"
#include "data/TableCheck.h"
#include "tests/game/data/DataTestSupport.h"

using data_test::Rows;
using data_test::SourceDir;
using nlohmann::json;

namespace {

// One fault per line. An empty list gives an empty string, so comparing with "" both checks that
// there are no faults and prints them when there are.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines)
        s += l + "\n";
    return s;
}

TEST(TableCheckTest, ShippedTablesPass) {
    SourceTables source;
    std::vector<std::string> faults;
    ASSERT_TRUE(source.Load(SourceDir(), faults)) << Joined(faults);
    EXPECT_EQ(source.tables().inblocks.size(), 6u);
    EXPECT_EQ(Joined(TableCheck::Check(source.tables())), "");
}

// Returns a reference into doc, so assigning through it edits the document itself. The first
// matching row wins. When no row matches it throws, so a case cannot lose its edit in silence and
// be judged on an unchanged table. Indexing a row with a column it lacks adds that column as null,
// so column names must be spelled as in the table.
json& RowWhere(json& doc, const char* column, const json& value) {
    for (auto& r : Rows(doc))
        if (r[column] == value) return r;
    throw std::runtime_error("no such row");
}

// Each case breaks one rule in a copy of the shipped tables; the check names table, row and column.
TEST(TableCheckTest, EachBrokenRuleIsNamed) {
    // Rows are counted from 1 in the messages, so Rows(d)[2] is row 3. After an erase the later
    // rows move up: dropping index 3 of Exp_Level leaves turn 5 as row 4, and that row is the one
    // named.
    struct Case {
        // Name of the source file without .json, also the key for Replace.
        const char* table;
        std::function<void(json&)> edit;
        // A piece of the expected message, which may name another table than the edited one:
        // raising MaxLV to 30 in char_Info is reported against char_skill_up, whose 10 rows are
        // too few.
        const char* fault;
    } cases[] = {
        {"char_Info", [](json& d) { Rows(d)[2]["grade"] = "tasty"; },
         "char_Info row 3 (char_id 3) column grade"},
        {"char_Info", [](json& d) { Rows(d)[0]["CharName_Reference"] = "CharName_Cookie"; },
         "char_Info: char_id 1 must be \"CharName_Chocolate ball\""},
        {"char_Info", [](json& d) { RowWhere(d, "char_id", 5)["CharName_Reference"] = "CharName_SmallBall"; },
         "char_Info row 5 (char_id 5) column CharName_Reference: \"CharName_SmallBall\" has no skill"},
        {"char_Info",
         [](json& d) {
             // All such rows are changed, since a single one left would satisfy the rule that some
             // character is "GetFirst".
             for (auto& r : Rows(d))
                 if (r["Unlock_condition"] == "GetFirst") r["Unlock_condition"] = "Unlock";
         },
         "char_Info: no character is \"GetFirst\""},
        {"char_Info",
         [](json& d) {
             // This character is tied to its condition by name: Candy corn must be "Package", so
             // even a value that other rows may use is a fault.
             RowWhere(d, "CharName_Reference", "CharName_Candy corn")["Unlock_condition"] = "Cash";
         },
         "column Unlock_condition: must be \"Package\""},
        {"char_Info",
         [](json& d) {
             // The same kind of rule for Pudding, which must be "Friends".
             RowWhere(d, "CharName_Reference", "CharName_Pudding")["Unlock_condition"] = "Unlock";
         },
         "column Unlock_condition: must be \"Friends\""},
        {"char_Info", [](json& d) { RowWhere(d, "Unlock_condition", "Lock")["UserRewards"] = 1; },
         "column UserRewards: a \"Lock\" character unlocks at level 2 or above"},
        {"char_Info", [](json& d) { RowWhere(d, "Unlock_condition", "Unlock")["UserRewards"] = 4; },
         "column UserRewards: must be 1"},
        {"char_Info", [](json& d) { RowWhere(d, "Unlock_condition", "Cash")["Price_Cash"] = 0; },
         "column Price_Cash"},
        {"char_Info", [](json& d) { RowWhere(d, "Unlock_condition", "Unlock")["MaxLV"] = 1; },
         "column MaxLV: a character found in boxes needs MaxLV 2"},
        {"char_Info", [](json& d) { Rows(d)[1]["Story_Reference"] = "Story_Nobody"; },
         "char_Info row 2 (char_id 2) column Story_Reference: text key \"Story_Nobody\""},
        {"char_Info", [](json& d) { Rows(d)[3]["MaxLV"] = 30; },
         "char_skill_up: has 10 rows; levels up to MaxLV 30"},
        {"char_needLV", [](json& d) { Rows(d)[4]["Eclair"] = 0; },
         "char_needLV row 5 (level 5) column Eclair"},
        {"start_level_turn", [](json& d) { Rows(d)[0]["Arrow"] = 5; },
         "start_level_turn row 1 (IDX 0) column Arrow: option 0 must start at turn 1"},
        {"start_level_gold", [](json& d) { Rows(d)[2]["Pipe"] = -1; },
         "start_level_gold row 3 (IDX 2) column Pipe: not offered (-1)"},
        {"start_level_gold", [](json& d) { Rows(d).erase(Rows(d).begin() + 1); },
         "start_level_turn row 2 (IDX 1) column IDX: has no row in start_level_gold"},
        {"stage_mode", [](json& d) { Rows(d)[0]["unlock"] = "Lock"; },
         "stage_mode row 1 (\"Pipe\") column unlock"},
        {"stage_mode", [](json& d) { Rows(d)[3]["stage_mode"] = "Ghost"; },
         "stage_mode: has no row for Wafer"},
        {"stage_mode", [](json& d) { Rows(d)[2]["stagefilename"] = "inblock_Nowhere"; },
         "stage_mode row 3 (\"Arrow\") column stagefilename: \"inblock_Nowhere\" is not shipped"},
        {"point_block_text", [](json& d) { Rows(d)[3]["blocknum"] = 30; },
         "point_block_text row 4 (blocknum 30) column blocknum"},
        {"Gold_Level", [](json& d) { Rows(d)[9]["turngold_sum"] = 1; },
         "Gold_Level row 10 (turn 10) column turngold_sum"},
        {"Exp_Level", [](json& d) { Rows(d).erase(Rows(d).begin() + 3); },
         "Exp_Level row 4 (turn 5) column turn"},
        {"user_reward", [](json& d) { Rows(d).erase(Rows(d).begin() + 20, Rows(d).end()); },
         "user_reward: needs levels 1 to at least 25"},
        {"user_reward", [](json& d) { Rows(d)[6]["ExpNeed_each"] = 0; },
         "user_reward row 7 (user_level 7) column ExpNeed_each"},
        {"total_reward", [](json& d) { Rows(d)[2]["total"] = 60; },
         "total_reward row 3 (total 60) column total"},
        {"randombox_Prob", [](json& d) { Rows(d).erase(Rows(d).begin()); },
         "randombox_Prob: has no row ingame_Silverbox"},
        {"randombox_Prob", [](json& d) { RowWhere(d, "Box", "shop_cashbox2")["Cost_Cash"] = 0; },
         "(\"shop_cashbox2\") column Cost_Cash: a jellybean box needs a price"},
        {"randombox_Prob", [](json& d) { RowWhere(d, "Box", "shop_goldbox1")["Cost_Cash"] = 10; },
         "(\"shop_goldbox1\") column Cost_Cash: a coin box has no jellybean price"},
        {"randombox_Prob", [](json& d) { Rows(d)[1]["Savory"] = -3; }, "(\"ingame_Goldbox\") column Savory"},
        {"randombox_Prob", [](json& d) { Rows(d)[1]["Reward_Count"] = 101; },
         "(\"ingame_Goldbox\") column Reward_Count: is over 100 draws"},
        {"randombox_Prob", [](json& d) { Rows(d)[0]["Goldbox"] = 500; },
         "(\"ingame_Silverbox\") column Goldbox: is over 100 draws"},
        {"randombox_Prob", [](json& d) { Rows(d)[2]["Need_GorgeousCount"] = 101; },
         "column Need_GorgeousCount: is over 100 draws"},
        {"user_reward", [](json& d) { Rows(d)[1]["gold"] = -200; },
         "user_reward row 2 (user_level 2) column gold"},
        {"total_reward", [](json& d) { Rows(d)[0]["silverbox"] = -1; },
         "total_reward row 1 (total 50) column silverbox"},
        {"randomgold_Prob", [](json& d) { Rows(d)[0]["GoldResult"] = -50; }, "randomgold_Prob row 1"},
        {"Inapp", [](json& d) { Rows(d)[0]["JellyBean"] = -60; }, "Inapp row 1"},
        {"user_reward", [](json& d) { Rows(d)[1]["gold"] = 1.5; }, "user_reward"},
        {"randomgold_Prob",
         [](json& d) {
             // Zero is set in every row because the rule is about the sum; one positive weight
             // would keep it above 0.
             for (auto& r : Rows(d))
                 r["GoldResult_Prob"] = 0;
         },
         "randomgold_Prob: the weights sum to 0"},
        {"Inapp", [](json& d) { std::swap(Rows(d)[0], Rows(d)[5]); }, "Inapp: row 1 must be jellybean_01"},
        {"Inapp", [](json& d) { Rows(d).erase(Rows(d).begin() + 7); }, "Inapp: has no row package_cotton"},
        {"Inapp", [](json& d) { Rows(d)[2]["JellyBean"] = 0; },
         "Inapp row 3 (\"jellybean_03\") column JellyBean: is 0"},
        {"Inapp", [](json& d) { Rows(d)[6]["PriceUSD"] = ""; },
         "Inapp row 7 (\"package_candycorn\") column PriceUSD: is empty"},
        {"Inapp", [](json& d) { Rows(d)[0]["PriceKRW"] = ""; },
         "Inapp row 1 (\"jellybean_01\") column PriceKRW: is empty"},
        {"friend_code", [](json& d) { Rows(d)[3]["num"] = 5000; }, "friend_code row 4 (num 5000) column num"},
        {"friend_code", [](json& d) { Rows(d)[5]["idcode"] = "AbCdEf12"; },
         "friend_code row 6 (num 5) column idcode: mixes cases"},
        {"friend_code", [](json& d) { Rows(d)[7]["idcode"] = Rows(d)[2]["idcode"]; },
         "friend_code row 8 (num 7) column idcode: repeats row 3"},
        {"event_code", [](json& d) { Rows(d)[1]["code"] = "JellyGift"; },
         "event_code row 2 (NUMBER 2) column code"},
        {"DeckOpen", [](json& d) { Rows(d)[1]["deck"] = 4; }, "DeckOpen row 2 (user_level 6) column deck"},
        {"char_Info_language",
         [](json& d) {
             auto& rows = Rows(d);
             // remove_if only moves the kept rows forward, and the erase cuts off the rest. The
             // lambda reads a const row, which cannot gain a missing column, so each row must have
             // an ID.
             rows.erase(std::remove_if(rows.begin(), rows.end(),
                                       [](const json& r) { return r["ID"] == "NotEnough_Coin"; }),
                        rows.end());
         },
         "char_Info_language: has no row for the text key \"NotEnough_Coin\""},
        {"inblock_Pipe", [](json& d) { Rows(d)[2]["over2blocks_nothing"] = 0; },
         "inblock_Pipe row 3 (turn 3) column over2blocks_nothing"},
        {"inblock_Sugar", [](json& d) { Rows(d)[8]["prob1block_chameleon"] = 1; },
         "inblock_Sugar row 9 (turn 9) column prob1block_chameleon"},
        {"inblock_Arrow",
         [](json& d) {
             // The three prize columns are cleared together, because the fault is about the group
             // and names only their shared start, prob1block_prize.
             for (const char* c :
                  {"prob1block_prize_silver", "prob1block_prize_gold", "prob1block_prize_rainbow"})
                 Rows(d)[10][c] = 0;
         },
         "inblock_Arrow row 11 (turn 11) column prob1block_prize"},
        {"inblock_Tuto", [](json& d) { Rows(d).clear(); }, "inblock_Tuto: has no rows"},
    };
    SourceTables source;
    std::vector<std::string> faults;
    // Each case starts from this sound set, so a failure here ends the test.
    ASSERT_TRUE(source.Load(SourceDir(), faults)) << Joined(faults);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string original = prefs_test::ReadAll(SourceDir() / (std::string(c.table) + ".json"));
        json doc = json::parse(original);
        c.edit(doc);
        faults.clear();
        // The result is not tested: a fault may be found while the table is read or only by the
        // check, and both kinds go into the same list.
        source.Replace(c.table, doc.dump(), faults);
        for (auto& f : TableCheck::Check(source.tables()))
            faults.push_back(f);
        // Other faults may stand beside the expected one, since one edit can break several rules;
        // the search asks only that the named one is there.
        EXPECT_NE(Joined(faults).find(c.fault), std::string::npos) << Joined(faults);
        faults.clear();
        // Without this the next case would start with two broken tables, and its message could
        // come from the wrong one.
        ASSERT_TRUE(source.Replace(c.table, original, faults)) << Joined(faults);
    }
}

}  // namespace
