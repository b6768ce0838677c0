/*
 * Loads the game tables through DataMgr and checks its lookups, its fallbacks and its refusal of
 * broken tables. CreateWithReaders gives the manager its table readers, LoadData then reads the
 * start-up tables, and LoadInblockData reads one stage table on request. Some tests bypass the
 * resources and feed an edited source table straight to a reader with ReadJson. The tests of
 * broken tables instead change a temporary copy of the assets, point Resources at it and put the
 * shipped folder back afterwards.
 */
#include <gtest/gtest.h>

#include "data/CharData.h"
#include "data/CharInfoData.h"
#include "data/CharInfoLanguageData.h"
#include "data/CharNeedLVData.h"
#include "data/DataMgr.h"
#include "data/GoldRatioData.h"
#include "data/InBlockData.h"
#include "data/LevelData.h"
#include "data/StageData.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/res/Resources.h"
#include "tests/game/GameHarness.h"
#include "tests/game/data/DataTestSupport.h"

using data_test::Rows;
using data_test::SourceTable;
using nlohmann::json;
using prefs_test::TempDir;

namespace {

// Every shipped table through the loader, as "Login" does it, then every stage table.
TEST(DataMgrTest, LoadsEveryShippedTable) {
    GameHarness h;
    DataMgr* mgr = DataMgr::CreateWithReaders();
    ASSERT_TRUE(mgr->LoadData()) << mgr->LoadError();
    EXPECT_EQ(DataMgr::Instance(), mgr);
    EXPECT_EQ(mgr->DataCharInfo->dicData.Find(1)->CharName_Reference, "CharName_Chocolate ball");
    EXPECT_GT(mgr->DataCharInfoLang->dicData.Count(), 100u);
    EXPECT_EQ(mgr->DataStage->rootData.StageModeClass.ListStageModeData.size(), 4u);
    EXPECT_GT(mgr->DataGoldRatio->fGoldRatio, 0);

    // Tutorial is a second name for the Tuto table. An empty, unknown or differently cased name
    // falls back to Sugar, and that still counts as a successful load.
    struct Case {
        std::string name, file;
    } cases[] = {{"Pipe", "inblock_Pipe"},   {"Sugar", "inblock_Sugar"}, {"Arrow", "inblock_Arrow"},
                 {"Wafer", "inblock_Wafer"}, {"Tuto", "inblock_Tuto"},   {"Tutorial", "inblock_Tuto"},
                 {"", "inblock_Sugar"},      {"sugar", "inblock_Sugar"}, {"Nowhere", "inblock_Sugar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(mgr->DataInblock->LoadInblockData(c.name)) << mgr->DataInblock->LoadError();
        EXPECT_EQ(mgr->DataInblock->strFileName, "JsonData/" + c.file);
        EXPECT_GT(mgr->DataInblock->dicBlockData.Count(), 0u);
    }

    // The manager survives a scene load with its tables.
    eng::SceneManager::Register("DataMgrTestScene", [] {});
    h.LoadScene("DataMgrTestScene");
    EXPECT_EQ(DataMgr::Instance(), mgr);
    EXPECT_GT(DataMgr::Instance()->DataCharInfo->dicData.Count(), 0u);
}

TEST(DataMgrTest, InstanceWithoutReadersFailsToLoad) {
    GameHarness h;
    // Instance makes the manager object when there is none, but gives it no readers, so LoadData
    // stops at char_skill, and the lookup below answers 0 instead of failing.
    DataMgr* mgr = DataMgr::Instance();
    EXPECT_EQ(mgr->gameObject()->name(), "DataMgr");
    EXPECT_EQ(mgr->DataCharInfo.get(), nullptr);
    EXPECT_FALSE(mgr->LoadData());
    EXPECT_EQ(mgr->LoadError(), "table char_skill: DataMgr has no reader for it");
    EXPECT_EQ(mgr->GetCharNeedLV(std::string("CharName_Cookie"), 1), 0);
}

TEST(DataMgrTest, LevelLookups) {
    GameHarness h;
    DataMgr* mgr = DataMgr::CreateWithReaders();
    json levels = SourceTable("char_skill_up");
    Rows(levels)[0]["level"] = "7";  // the position is the level, whatever the label says
    Rows(levels)[0]["Cookie"] = 123.5;
    ASSERT_TRUE(mgr->DataLevel->ReadJson(levels.dump()));
    json need = SourceTable("char_needLV");
    std::reverse(Rows(need).begin(), Rows(need).end());  // looked up by its level column, not position
    Rows(need).back()["Pretzel"] = 42;                   // level 1, now last
    ASSERT_TRUE(mgr->DataCharNeedLV->ReadJson(need.dump()));

    const std::optional<std::string> none;
    EXPECT_FLOAT_EQ(mgr->GetCharSkillUpData(std::string("CharName_Cookie"), 1), 123.5f);
    EXPECT_EQ(mgr->GetCharSkillUpData(none, 1), 0);
    EXPECT_EQ(mgr->GetCharSkillUpData(std::string("CharName_Donut"), 1), 0);
    // Levels start at 1, so 0 and a level past the last row both give 0.
    EXPECT_EQ(mgr->GetCharSkillUpData(std::string("CharName_Cookie"), 0), 0);
    EXPECT_EQ(mgr->GetCharSkillUpData(std::string("CharName_Cookie"), 99), 0);
    EXPECT_EQ(mgr->GetCharNeedLV(std::string("CharName_Pretzel"), 1), 42);
    EXPECT_EQ(mgr->GetCharNeedLV(std::string("CharName_Donut"), 3), 0);
    // Names are matched with their case, so this one finds no column and gives 0.
    EXPECT_EQ(mgr->GetCharNeedLV(std::string("charname_pretzel"), 1), 0);
    EXPECT_EQ(mgr->GetCharNeedLV(none, 1), 0);

    // Chocolate ball becomes chocolate_ball, but Donut becomes doughnut, so a sprite name cannot
    // be worked out from the reference alone. No name and Coin_queen give an empty string.
    struct Sprite {
        std::optional<std::string> key;
        std::string sprite;
    } sprites[] = {{std::string("CharName_Chocolate ball"), "chocolate_ball"},
                   {std::string("CharName_Donut"), "doughnut"},
                   {std::string("CharName_Roll cake"), "roll_cake"},
                   {std::string("CharName_Coin_queen"), ""},
                   {std::nullopt, ""}};
    for (const auto& s : sprites)
        EXPECT_EQ(DataMgr::GetSprName(s.key), s.sprite);
}

TEST(DataMgrTest, StageRowOfTurn) {
    InBlockData table;
    json doc = SourceTable("inblock_Sugar");
    Rows(doc).erase(Rows(doc).begin() + 40, Rows(doc).end());
    for (size_t i = 0; i < Rows(doc).size(); ++i)
        Rows(doc)[i]["turn"] = 1000 + static_cast<int>(i);  // a label only
    ASSERT_TRUE(table.ReadJson(doc.dump()));
    const auto& rows = table.rootdata.BlockDataClass.ListBlockData;
    // Turn n uses index n - 1, so turn 12 gives rows[11]. A turn past the 40 rows kept here goes
    // on using the last one, rows[39], and a turn below 1 has no row. Pointers are compared, so
    // the row must be the table's own.
    EXPECT_EQ(table.RowOfTurn(57), &rows[39]);
    EXPECT_EQ(table.RowOfTurn(12), &rows[11]);
    EXPECT_EQ(table.RowOfTurn(1), &rows[0]);
    EXPECT_EQ(table.RowOfTurn(0), nullptr);
    EXPECT_EQ(table.RowOfTurn(-3), nullptr);
}

// A start-up table that is broken stops the load: the message names the table and the row, and no
// reader keeps rows.
TEST(DataMgrTest, BrokenStartTableStopsTheLoad) {
    // Stored tables are enciphered, so an edited one must be enciphered again to be read as far as
    // its rows.
    auto enciphered = [](const json& doc) { return eng::EncryptedPrefs::EncryptString(doc.dump()); };
    json badRow = SourceTable("char_Info");
    // Messages count rows from 1, so index 1 is reported as row 2.
    Rows(badRow)[1]["MaxLV"] = "ten";
    json pretzel = SourceTable("char_Info");
    for (auto& r : Rows(pretzel))
        if (r["CharName_Reference"] == "CharName_Pretzel") r["cooldown"] = 5;
    json twice = SourceTable("event_code");
    // Row 3 takes the number of row 1; the message blames the later row.
    Rows(twice)[2]["NUMBER"] = Rows(twice)[0]["NUMBER"];

    struct Case {
        std::string file;
        std::optional<std::string> stored;  // nullopt: the resource is removed
        std::string message;
    } cases[] = {
        {"char_Info", enciphered(badRow), "table char_Info: row 2: column MaxLV: not a whole number"},
        {"char_Info", enciphered(pretzel), "char_Info row 15 (char_id 15) column cooldown: must be 0"},
        {"event_code", enciphered(twice), "table event_code: row 3: NUMBER 1 repeats an earlier row"},
        {"Hit_text", std::nullopt, "table Hit_text: resource JsonData/Hit_text is missing"},
        {"Hit_text", SourceTable("Hit_text").dump(),
         "table Hit_text: resource JsonData/Hit_text does not decipher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        GameHarness h;
        const std::filesystem::path built = eng::Resources::assetsDir();
        TempDir assets;
        std::filesystem::copy(built / "JsonData", assets / "JsonData");
        // Removed for each case: with nothing stored the file stays missing, otherwise the next
        // line writes the broken text in its place.
        std::filesystem::remove(assets / ("JsonData/" + c.file + ".txt"));
        if (c.stored) prefs_test::WriteAll(assets / ("JsonData/" + c.file + ".txt"), *c.stored);
        eng::Resources::SetAssetsDir(assets.path());
        DataMgr* mgr = DataMgr::CreateWithReaders();
        EXPECT_FALSE(mgr->LoadData());
        EXPECT_NE(mgr->LoadError().find(c.message), std::string::npos) << mgr->LoadError();
        // The failure must reach the engine as well as the manager, since the driver below has to
        // run nothing.
        EXPECT_NE(h.engine().failure().find(c.message), std::string::npos);
        EXPECT_EQ(eng::HeadlessDriver::Run(h.engine(), 1.f), 0u);  // nothing runs after it
        // No case breaks the table DataChar reads, yet its rows must be gone too: a failed start
        // leaves no reader partly usable.
        EXPECT_EQ(mgr->DataChar->rootCharSkillData.CharSkillDataClass.ListCharSkillData.size(), 0u);
        EXPECT_EQ(mgr->DataCharInfo->dicData.Count(), 0u);
        // The assets folder is a global setting, so it is put back before the temporary folder
        // goes out of scope.
        eng::Resources::SetAssetsDir(built);
    }
}

TEST(DataMgrTest, UnsoundStageTableIsRefused) {
    GameHarness h;
    const std::filesystem::path built = eng::Resources::assetsDir();
    DataMgr* mgr = DataMgr::CreateWithReaders();
    // The first load uses the shipped tables and succeeds; only the stage table read later, on
    // request, comes from the edited folder.
    ASSERT_TRUE(mgr->LoadData());
    json doc = SourceTable("inblock_Wafer");
    // Index 4 is row 5, which is also turn 5 in the message.
    Rows(doc)[4]["prob1block_chameleon"] = 2;
    TempDir assets;
    std::filesystem::copy(built / "JsonData", assets / "JsonData");
    prefs_test::WriteAll(assets / "JsonData/inblock_Wafer.txt",
                         eng::EncryptedPrefs::EncryptString(doc.dump()));
    eng::Resources::SetAssetsDir(assets.path());
    EXPECT_FALSE(mgr->DataInblock->LoadInblockData("Wafer"));
    EXPECT_NE(mgr->DataInblock->LoadError().find("inblock_Wafer row 5 (turn 5) column prob1block_chameleon"),
              std::string::npos)
        << mgr->DataInblock->LoadError();
    EXPECT_EQ(mgr->DataInblock->dicBlockData.Count(), 0u);
    EXPECT_NE(h.engine().failure().find("inblock_Wafer row 5"), std::string::npos);
    eng::Resources::SetAssetsDir(built);
}

}  // namespace
