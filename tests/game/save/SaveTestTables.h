/*
 * Builds the tables as JSON text, has each reader parse its own, and then loads the saved state
 * over the result. The row helpers fill in only the columns that tests vary and fix the rest, and
 * the table helpers wrap the rows in the object each reader expects. LoadState is the whole
 * sequence and its order matters: preferences in memory, then the tables, then the load. A text
 * that a reader refuses is reported with that reader's own error, and the remaining tables are
 * still loaded.
 */
#pragma once
// Small tables for the saved-state tests, loaded straight into a DataMgr's readers, and the saved state
// loaded over them.
#include <gtest/gtest.h>

#include <string>

#include "data/CharColumns.h"
#include "data/CharInfoData.h"
#include "data/CharNeedLVData.h"
#include "data/DataMgr.h"
#include "data/EventData.h"
#include "data/FriendData.h"
#include "data/StageData.h"
#include "data/StartLevelGoldData.h"
#include "data/StartLevelTurnData.h"
#include "data/UserRewardData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "save/UserData.h"

namespace savetest {

// The key and the condition go into the JSON unescaped, so neither may hold a quote or a
// backslash.
inline std::string CharRow(int id, const char* key, const char* condition, int userRewards, int maxLV) {
    return std::string("{\"char_id\":") + std::to_string(id) + ",\"CharName_Reference\":\"" + key +
           "\",\"SkillText_Reference\":\"s\",\"SkillActText\":\"a\",\"cooldown\":10,\"grade\":\"Tasty\","
           "\"MaxLV\":" +
           std::to_string(maxLV) + ",\"LV_Type\":\"LV_Yes\",\"Unlock_condition\":\"" + condition +
           "\",\"UserRewards\":" + std::to_string(userRewards) +
           ",\"Price_Cash\":0,\"Price_Dollar\":0.0,\"LockMessege_Reference\":\"l\",\"Story_Reference\":\"t\","
           "\"Sprite_Name\":\"p\"}";
}

// Every character needs 100, 150, 200, 250, 300 copies at levels 1 to 5.
inline std::string NeedLVTable() {
    std::string rows;
    for (int level = 1; level <= 5; ++level) {
        // The comma goes before every row but the first, as JSON allows none after the last.
        if (level > 1) rows += ",";
        rows += "{\"level\":" + std::to_string(level);
        // The column names come from CharColumns, so the table follows that list when it changes.
        // At level 3 every column holds 50 + 50 * 3 = 200.
        for (int c = 0; c < CharColumns::kCount; ++c)
            rows += std::string(",\"") + CharColumns::ColumnName(c) + "\":" + std::to_string(50 + 50 * level);
        rows += "}";
    }
    return "{\"CharNeedLVDataClass\":{\"ListCharNeedLV\":[" + rows + "]}}";
}

// Events differ only in number and code: each has 100 in gold, -1 in cash and the box columns, and
// 0 in the rest.
inline std::string EventRow(int number, const char* code) {
    return "{\"NUMBER\":" + std::to_string(number) + ",\"code\":\"" + code +
           "\",\"gold\":100,\"cash\":-1,\"silverbox\":-1,\"goldbox\":-1,\"rainbowbox\":-1,\"unlock_id\":0,"
           "\"character_id\":0,\"character\":0}";
}

// The codes differ in kind: capitals with a digit, small letters with a digit, and digits alone.
// With withFourth the first three rows stay the same and one is added, which lets a test load a
// table that has grown since the state was saved.
inline std::string EventTable(bool withFourth = false) {
    std::string table = "{\"EventClass\":{\"ListEventData\":[";
    table += EventRow(1, "SWEET1");
    table += ',';
    table += EventRow(2, "abc9");
    table += ',';
    table += EventRow(3, "777");
    if (withFourth) {
        table += ',';
        table += EventRow(4, "NEWCODE");
    }
    table += "]}}";
    return table;
}

// Ids 1 to 6: the tutorial character, an unlockable, two packages, a jelly-bean character and a level-locked
// character without a level column.
inline DataMgr* LoadTables() {
    DataMgr* mgr = DataMgr::CreateWithReaders();
    // The MaxLV values run from 1 to 5, and NeedLVTable has rows for exactly those levels, so no
    // character here can reach a level without a row before its maximum.
    const std::string chars = "{\"CharInfoClass\":{\"ListCharInfoData\":[" +
                              CharRow(1, "CharName_Chocolate ball", "GetFirst", 1, 5) + "," +
                              CharRow(2, "CharName_Cookie", "Unlock", 1, 5) + "," +
                              CharRow(3, "CharName_CottonCandy", "Package", 1, 1) + "," +
                              CharRow(4, "CharName_Coin_queen", "Package", 0, 3) + "," +
                              CharRow(5, "CharName_Eclair", "Cash", 1, 5) + "," +
                              CharRow(6, "CharName_Donut", "Lock", 3, 4) + "]}}";
    // The function returns a pointer, so it has to use EXPECT_TRUE, which does not return early,
    // rather than ASSERT_TRUE.
    EXPECT_TRUE(mgr->DataCharInfo->ReadJson(chars)) << mgr->DataCharInfo->LoadError();
    EXPECT_TRUE(mgr->DataCharNeedLV->ReadJson(NeedLVTable())) << mgr->DataCharNeedLV->LoadError();
    EXPECT_TRUE(mgr->DataEvent->ReadJson(EventTable())) << mgr->DataEvent->LoadError();
    EXPECT_TRUE(mgr->DataFriend->ReadJson(
        R"({"FriendCodeClass":{"ListFriendCodeData":[{"num":0,"idcode":"AAA111"},{"num":1,"idcode":"BBB222"},)"
        R"({"num":2,"idcode":"CCC333"}]}})"))
        << mgr->DataFriend->LoadError();
    // Pipe is open from level 0, and the three locked modes have rising levels, 50, 100 and 200,
    // so a test can pass one threshold without passing the next.
    EXPECT_TRUE(mgr->DataStage->ReadJson(
        R"({"StageModeClass":{"ListStageModeData":[)"
        R"({"stage_mode":"Pipe","unlock":"Unlock","unlocklevel":0,"stagefilename":"inblock_Pipe"},)"
        R"({"stage_mode":"Sugar","unlock":"Lock","unlocklevel":50,"stagefilename":"inblock_Sugar"},)"
        R"({"stage_mode":"Arrow","unlock":"Lock","unlocklevel":100,"stagefilename":"inblock_Arrow"},)"
        R"({"stage_mode":"Wafer","unlock":"Lock","unlocklevel":200,"stagefilename":"inblock_Wafer"}]}})"))
        << mgr->DataStage->LoadError();
    // IDX skips 1, so it differs from the position in the list: the row with IDX 2 is the second
    // one. Code that mixes up the two fails on this table. The gold table below uses the same IDX
    // values, so both have a row for either one.
    EXPECT_TRUE(mgr->DataStartLevelTurn->ReadJson(
        R"({"StartTurnClass":{"ListStartTurnData":[{"IDX":0,"Pipe":1,"Sugar":1,"Arrow":1,"Wafer":1},)"
        R"({"IDX":2,"Pipe":10,"Sugar":20,"Arrow":30,"Wafer":-1}]}})"))
        << mgr->DataStartLevelTurn->LoadError();
    EXPECT_TRUE(mgr->DataStartLevelGold->ReadJson(
        R"({"StartGoldClass":{"ListStartGoldData":[{"IDX":0,"Pipe":0,"Sugar":0,"Arrow":0,"Wafer":0},)"
        R"({"IDX":2,"Pipe":100,"Sugar":200,"Arrow":300,"Wafer":-1}]}})"))
        << mgr->DataStartLevelGold->LoadError();
    // The three levels need different amounts, 30, 40 and 50, so using the wrong level's row shows
    // up in the result. The reward columns are all 0.
    EXPECT_TRUE(mgr->DataUserReward->ReadJson(
        R"({"UserRewardClass":{"ListUserRewardData":[)"
        R"({"user_level":1,"ExpNeed_each":30,"gold":0,"cash":0,"silverbox":0,"goldbox":0,"rainbowbox":0,"character_id":0},)"
        R"({"user_level":2,"ExpNeed_each":40,"gold":0,"cash":0,"silverbox":0,"goldbox":0,"rainbowbox":0,"character_id":0},)"
        R"({"user_level":3,"ExpNeed_each":50,"gold":0,"cash":0,"silverbox":0,"goldbox":0,"rainbowbox":0,"character_id":0}]}})"))
        << mgr->DataUserReward->LoadError();
    return mgr;
}

// The saved state as start-up loads it, kept in memory, on the small tables.
inline UserData* LoadState() {
    // This has to come before LoadData, or the load would work on the preferences kept outside
    // memory.
    eng::PlayerPrefs::UseMemory();
    LoadTables();
    UserData* ud = UserData::Instance();
    ud->LoadData();
    return ud;
}

}  // namespace savetest
