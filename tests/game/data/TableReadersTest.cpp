/*
 * Loads the game's tables through their reader classes and checks the list and the dictionary that
 * come out of each. An array of cases pairs a table with its key and placeholder columns and with
 * callables that make the reader and pull out its row count and keys, so one loop covers every
 * reader in the array. The remaining tests use small JSON texts or shipped tables to check failed
 * loads, lookups on character rows and the round trip of a row through its saved form. Each test
 * builds its own readers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/BlockPointData.h"
#include "data/BlockPointTextData.h"
#include "data/CharData.h"
#include "data/CharInfoData.h"
#include "data/CharInfoLanguageData.h"
#include "data/CharNeedLVData.h"
#include "data/DeckOpenData.h"
#include "data/EventData.h"
#include "data/ExpLevelData.h"
#include "data/FriendData.h"
#include "data/GoldLevelData.h"
#include "data/GoldRatioData.h"
#include "data/HitEventData.h"
#include "data/HitTextData.h"
#include "data/InBlockData.h"
#include "data/InappData.h"
#include "data/LevelData.h"
#include "data/RandomGoldData.h"
#include "data/RandomProbData.h"
#include "data/StageData.h"
#include "data/StartLevelGoldData.h"
#include "data/StartLevelTurnData.h"
#include "data/TotalRewardData.h"
#include "data/UserRewardData.h"
#include "save/SavedRows.h"
#include "tests/game/data/DataTestSupport.h"

using data_test::Rows;
using data_test::SourceTable;
using nlohmann::json;

namespace {

// Keeps the order in which the dictionary enumerates, so a comparison with the result checks order
// as well as content.
template <class Dict>
std::vector<std::string> Keys(const Dict& dict) {
    std::vector<std::string> out;
    for (auto& [key, row] : dict)
        out.push_back(TableParser::KeyText(key));
    return out;
}

// The callables work on DataBase so that readers with unrelated row types fit in one array. rows
// and keys cast back to the concrete reader, so they may be given only an object that make of the
// same case returned.
struct ReaderCase {
    const char* table;
    const char* keyColumn;    // null: keyed by position from 1
    const char* dummyColumn;  // null: no placeholder rows
    std::function<std::unique_ptr<DataBase>()> make;
    std::function<size_t(const DataBase&)> rows;
    std::function<std::vector<std::string>(const DataBase&)> keys;
};

// list and dict are pasted after the cast as member paths, which is why a dotted path such as
// rootData.PointClass.ListPointData works. The static_cast checks nothing at run time; naming R
// once per case keeps the type that is made and the type that is cast to the same.
#define READER(R, table, key, dummy, list, dict)                                    \
    ReaderCase {                                                                    \
        table, key, dummy, [] { return std::make_unique<R>(); },                    \
            [](const DataBase& b) { return static_cast<const R&>(b).list.size(); }, \
            [](const DataBase& b) { return Keys(static_cast<const R&>(b).dict); }   \
    }

// A new reader needs one entry here to get the order and placeholder checks. In point_block and
// Inapp the placeholder column is also the key column; in char_skill the two differ, so there a
// placeholder still carries an ordinary char_id.
const ReaderCase kReaders[] = {
    READER(CharData, "char_skill", "char_id", "Char_name",
           rootCharSkillData.CharSkillDataClass.ListCharSkillData, dicCharSkillData),
    READER(LevelData, "char_skill_up", nullptr, nullptr, rootlevelData.SkillLvelDataClass.ListSkillLevelData,
           dicLevelData),
    READER(BlockPointData, "point_block", "blockname", "blockname", rootData.PointClass.ListPointData,
           dicData),
    READER(BlockPointTextData, "point_block_text", "blocknum", nullptr,
           rootData.PointTextClass.ListPointTextData, dicData),
    READER(HitTextData, "Hit_text", "hitnum", nullptr, rootData.HitTextClass.ListHitTextData, dicData),
    READER(GoldLevelData, "Gold_Level", "turn", nullptr, rootData.GoldLevelClass.ListGoldLevelData, dicData),
    READER(HitEventData, "Hit_event", "turn", nullptr, rootData.HitEventClass.ListHitEventData, dicData),
    READER(StageData, "stage_mode", "stage_mode", nullptr, rootData.StageModeClass.ListStageModeData,
           dicData),
    READER(StartLevelTurnData, "start_level_turn", "IDX", nullptr, rootData.StartTurnClass.ListStartTurnData,
           dicData),
    READER(StartLevelGoldData, "start_level_gold", "IDX", nullptr, rootData.StartGoldClass.ListStartGoldData,
           dicData),
    READER(CharInfoData, "char_Info", "char_id", nullptr, rootData.CharInfoClass.ListCharInfoData, dicData),
    READER(CharInfoLanguageData, "char_Info_language", "ID", nullptr,
           rootData.CharInfoLangClass.ListCharInfoLangData, dicData),
    READER(CharNeedLVData, "char_needLV", "level", nullptr, rootData.CharNeedLVDataClass.ListCharNeedLV,
           dicData),
    READER(TotalRewardData, "total_reward", "total", nullptr, rootData.TotalRewardClass.ListTotalRewardData,
           dicData),
    READER(UserRewardData, "user_reward", "user_level", nullptr, rootData.UserRewardClass.ListUserRewardData,
           dicData),
    READER(RandomProbData, "randombox_Prob", "Box", nullptr, rootData.RandomDataClass.ListRadomBoxData,
           dicData),
    READER(RandomGoldData, "randomgold_Prob", "GoldResult", nullptr,
           rootData.RandomGoldDataClass.ListRadomGoldData, dicData),
    READER(EventData, "event_code", "NUMBER", nullptr, rootData.EventClass.ListEventData, dicData),
    READER(FriendData, "friend_code", "num", nullptr, rootData.FriendCodeClass.ListFriendCodeData, dicData),
    READER(DeckOpenData, "DeckOpen", "user_level", nullptr, rootData.DeckOpenClass.ListDeckOpenData, dicData),
    READER(InappData, "Inapp", "ID", "ID", rootData.InappClass.ListInappData, dicData),
    READER(ExpLevelData, "Exp_Level", "turn", nullptr, rootData.ExpLevelClass.ListExpLevelData, dicData),
    READER(InBlockData, "inblock_Sugar", nullptr, nullptr, rootdata.BlockDataClass.ListBlockData,
           dicBlockData),
};

// Each reader over its shipped table with the rows reversed and a placeholder row put second: the list
// keeps every row in file order, the dictionary enumerates the same order and skips the placeholder.
TEST(TableReadersTest, RowsKeepFileOrderAndPlaceholdersStayOutOfTheDictionary) {
    for (const auto& c : kReaders) {
        SCOPED_TRACE(c.table);
        json doc = SourceTable(c.table);
        // A reference into doc: the edits below have to show up in doc.dump(), which is what the
        // reader gets.
        json& rows = Rows(doc);
        // Makes file order differ from sorted order: keys 1, 2, 3 become 3, 2, 1, so a dictionary
        // that sorted its keys would fail the comparison.
        std::reverse(rows.begin(), rows.end());
        if (c.dummyColumn) {
            json dummy = rows[0];  // repeats the first row's other values, its key included
            // Where the key is another column, as in char_skill, the row now repeats the first
            // row's key, so the load succeeds only if a placeholder does not count as a duplicate.
            dummy[c.dummyColumn] = "dummy";
            rows.insert(rows.begin() + 1, dummy);
        }
        std::vector<std::string> expected;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (c.dummyColumn && rows[i][c.dummyColumn] == "dummy") continue;
            // dump() gives the key in its JSON form, a number as 7 and a string with its quotes,
            // and the reader's key text has to match that. Without a key column the first row, i =
            // 0, is expected under "1".
            expected.push_back(c.keyColumn ? rows[i][c.keyColumn].dump() : std::to_string(i + 1));
        }
        auto reader = c.make();
        // A failed ASSERT leaves the whole test, so the tables after it go unchecked; a failed
        // EXPECT below lets the loop go on.
        ASSERT_TRUE(reader->ReadJson(doc.dump())) << reader->LoadError();
        EXPECT_EQ(c.rows(*reader), rows.size());
        EXPECT_EQ(c.keys(*reader), expected);
    }
}

// This table is one number and not a list of rows, so it does not fit the case array. The second
// load fails on purpose and must also wipe the earlier value: 1.75 becomes 0.
TEST(TableReadersTest, GoldRatioKeepsItsOneValue) {
    GoldRatioData reader;
    ASSERT_TRUE(reader.ReadJson(R"({"GoldRatioDataClass": {"blockgold_ratio": 1.75}})"));
    EXPECT_FLOAT_EQ(reader.fGoldRatio, 1.75f);
    EXPECT_FALSE(reader.ReadJson(R"({"GoldRatioDataClass": {"blockgold_ratio": "x"}})"));
    EXPECT_EQ(reader.fGoldRatio, 0);
}

// Rows 5 and 9 are placeholders with keys of their own, so they can be left out only for their
// name and not for a repeated key. The list keeps 22 rows and the dictionary 22 - 2 = 20.
TEST(TableReadersTest, TwentyTwoSkillRowsWithTwoPlaceholdersCountTwentyTwo) {
    json rows = json::array();
    for (int i = 1; i <= 22; ++i)
        rows.push_back({{"char_id", i},
                        {"Char_name", i == 5 || i == 9 ? "dummy" : "c"},
                        {"skill_text", ""},
                        {"cooldown", 1},
                        {"grade", "Tasty"}});
    CharData reader;
    // nlohmann reads a braced pair that starts with a string as an object member, so this builds
    // the list inside two nested objects.
    ASSERT_TRUE(reader.ReadJson(json{{"CharSkillDataClass", {{"ListCharSkillData", rows}}}}.dump()));
    EXPECT_EQ(reader.rootCharSkillData.CharSkillDataClass.ListCharSkillData.size(), 22u);
    EXPECT_EQ(reader.dicCharSkillData.Count(), 20u);
}

// A broken table leaves the reader empty and names the table, the row and the column.
TEST(TableReadersTest, BrokenTableIsNamedWithItsRow) {
    // The good row stands first in the row cases, so the fault is in the second one and the
    // expected "row 2" shows that rows count from 1.
    const std::string row1 = R"({"hitnum": 10, "text": "A"})";
    auto table = [](const std::string& rows) {
        return R"({"HitTextClass": {"ListHitTextData": [)" + rows + "]}}";
    };
    // message is only a part of the error to look for, so it may stop early or leave out the
    // table's name. 3000000000 is whole but above 2147483647, the largest signed 32-bit number,
    // while 1.5 is in range but not whole. Text beside text is refused as an extra member, since
    // JSON names are case-sensitive.
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"{not json", "table Hit_text: the text is not JSON"},
        {R"({"HitText": {"ListHitTextData": []}})", "table Hit_text: the table has no member HitTextClass"},
        {R"({"HitTextClass": {"ListHitTextData": {}}})", "table Hit_text: ListHitTextData is not a list"},
        {table(row1 + R"(, {"hitnum": "20", "text": "B"})"),
         "table Hit_text: row 2: column hitnum: not a whole number"},
        {table(row1 + R"(, {"hitnum": 20})"), "table Hit_text: row 2: column text: missing"},
        {table(row1 + R"(, {"hitnum": 20, "text": "B", "Text": "C"})"),
         "table Hit_text: row 2: has members that"},
        {table(row1 + R"(, {"hitnum": 3000000000, "text": "B"})"),
         "row 2: column hitnum: out of the 32-bit range"},
        {table(row1 + R"(, {"hitnum": 1.5, "text": "B"})"), "row 2: column hitnum: not a whole number"},
        {table(row1 + ", " + row1), "table Hit_text: row 2: hitnum 10 repeats an earlier row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HitTextData reader;
        // Load a good row first: the zero counts below then prove that the failed load cleared old
        // data, not just that nothing was ever stored.
        ASSERT_TRUE(reader.ReadJson(table(row1)));
        EXPECT_FALSE(reader.ReadJson(c.text));
        EXPECT_NE(reader.LoadError().find(c.message), std::string::npos) << reader.LoadError();
        EXPECT_EQ(reader.rootData.HitTextClass.ListHitTextData.size(), 0u);
        EXPECT_EQ(reader.dicData.Count(), 0u);
    }
}

// Grade names match by exact case. GetCharMaxLevel goes by the char_id of the row it is given: the
// copy changed to 999 still holds its own MaxLV, yet the answer is 0, as it is for a null row.
TEST(TableReadersTest, CharacterLookups) {
    CharInfoData info;
    ASSERT_TRUE(info.ReadJson(SourceTable("char_Info").dump()));
    EXPECT_TRUE(CharInfoData::isTastyGrade("Tasty"));
    EXPECT_FALSE(CharInfoData::isTastyGrade("tasty"));
    EXPECT_TRUE(CharInfoData::isSavoryGrade("Savory"));
    EXPECT_TRUE(CharInfoData::isGorgeousGrade("Gorgeous"));
    // Find is dereferenced unchecked, so char_Info must hold character 1. Working on a copy leaves
    // the reader's own row unchanged when the id is altered.
    CharInfoDataClass copy = *info.dicData.Find(1);
    EXPECT_EQ(info.GetCharMaxLevel(&copy), copy.MaxLV);
    copy.char_id = 999;
    EXPECT_EQ(info.GetCharMaxLevel(&copy), 0);
    EXPECT_EQ(info.GetCharMaxLevel(nullptr), 0);
    EXPECT_EQ(CharInfoData::GetSprName(std::string("CharName_Donut")), "doughnut");
}

// A saved copy of a row keeps the table's column names: written and read back it is the same row, and
// it reads as a table row too.
TEST(TableReadersTest, SavedRowCopiesRoundTrip) {
    CharInfoData info;
    ASSERT_TRUE(info.ReadJson(SourceTable("char_Info").dump()));
    // Rows are compared in their saved form, which covers each column that ToJson writes but would
    // not notice one it leaves out.
    for (const auto& row : info.rootData.CharInfoClass.ListCharInfoData) {
        CharInfoDataClass back;
        ASSERT_TRUE(SavedRows::FromJson(SavedRows::ToJson(row), back));
        EXPECT_EQ(SavedRows::ToJson(back), SavedRows::ToJson(row));
    }
    const CharInfoDataClass& first = info.rootData.CharInfoClass.ListCharInfoData.front();
    // The saved text goes unchanged into a one-row table, so the load passes only if ReadJson
    // accepts the column names and value forms that ToJson writes.
    const std::string saved = SaveJson::Dump(SavedRows::ToJson(first));
    CharInfoData again;
    ASSERT_TRUE(again.ReadJson(R"({"CharInfoClass": {"ListCharInfoData": [)" + saved + "]}}"))
        << again.LoadError();
    EXPECT_EQ(SavedRows::ToJson(again.rootData.CharInfoClass.ListCharInfoData.front()),
              SavedRows::ToJson(first));

    EventData events;
    ASSERT_TRUE(events.ReadJson(SourceTable("event_code").dump()));
    const EventDataClass& e = events.rootData.EventClass.ListEventData.front();
    EventDataClass back;
    ASSERT_TRUE(SavedRows::FromJson(SavedRows::ToJson(e), back));
    EXPECT_EQ(back.code, e.code);
    EXPECT_EQ(back.character, e.character);
    // An object holding nothing but a numeric code must be refused.
    EXPECT_FALSE(SavedRows::FromJson(SaveJson::Json{{"code", 5}}, back));
}

}  // namespace
