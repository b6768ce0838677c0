/*
 * Checks the player's progress as it is kept in the store: first-run defaults, the mode list,
 * level climbs, balances, scores and the choice of starting turn. The fixture's harness is up
 * before SetUp loads the state, and the tests then work on one shared store through both the
 * static accessors of UserData and the instance in ud. The static setters replace a value, while
 * the instance methods SetCoin, SetJellyBean and SetUserLevel add to one. Tests that expect the
 * default records call CreateUserData first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestTables.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"

namespace {

// The defaulted language suits the fixture; the language test passes its own to steer what a first
// run picks.
eng::test::Harness::Options Offline(std::string language = "English") {
    eng::test::Harness::Options o;
    o.offline = true;
    o.systemLanguage = std::move(language);
    return o;
}

class UserDataPlayerTest : public testing::Test {
  protected:
    // The harness member is built before SetUp runs, so the state is loaded into a running
    // harness. The fixture never deletes ud.
    void SetUp() override { ud = savetest::LoadState(); }
    eng::test::Harness harness{Offline()};
    UserData* ud = nullptr;
};

// A stored list from before a mode was added gains it, locked at best 0; what the player had stays.
TEST_F(UserDataPlayerTest, AStoredModeListGainsNewModes) {
    UserData::CreateUserData();
    ::cStageMode old = UserData::StageMode();
    // Stored before the last mode of the table existed, and unlocked since.
    old.listStageMode.back().stageLock = UserData::strUnLock;
    // Dropping the entry also drops its unlock, so Wafer must come back as "Lock" at index 3.
    // Index 1, Sugar, carries the progress that has to survive: best level 57 and its unlock.
    old.listStageMode.pop_back();
    old.listStageMode[1].StageBestLevel = 57;
    old.listStageMode[1].stageLock = UserData::strUnLock;
    UserData::set_StageMode(old);
    UserData::AddMissingStageModes();
    const auto modes = UserData::StageMode().listStageMode;
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_EQ(modes[1].StageBestLevel, 57);
    EXPECT_EQ(modes[1].stageLock.value_or(""), "Unlock");
    EXPECT_EQ(modes[3].StageName.value_or(""), "Wafer");
    EXPECT_EQ(modes[3].stageLock.value_or(""), "Lock");
    EXPECT_EQ(modes[3].StageBestLevel, 0);
    EXPECT_EQ(modes[3].nStageUnLockLevel, 200);
    // With the four modes already there, a second call has nothing to add; running it on each
    // start must not grow the list.
    UserData::AddMissingStageModes();
    EXPECT_EQ(UserData::StageMode().listStageMode.size(), 4u);
}

TEST_F(UserDataPlayerTest, FirstRunCreatesEveryDefault) {
    // Non-default values go in first, to show that CreateUserData overwrites what is stored and
    // does not merely fill gaps: 999 coins must become 0.
    UserData::set_Coin(999);
    UserData::set_SfxMute(true);
    TutorialClass done;
    done.Skip();
    UserData::set_Tutorial(done);

    UserData::CreateUserData();

    EXPECT_EQ(UserData::JellyBean(), 0);
    // The getter answers 0 for an absent key too, so this presence check is what proves that the
    // balance was really written.
    EXPECT_TRUE(UserData::isJellybean());
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_EQ(UserData::UserLevel(), 1);
    EXPECT_EQ(UserData::CurrentLevelExp(), 0);
    EXPECT_EQ(UserData::Language(), "ENG");
    // The ID may be one of three, so the test accepts whichever was picked and prints it on
    // failure.
    EXPECT_TRUE(UserData::MyID() == "AAA111" || UserData::MyID() == "BBB222" || UserData::MyID() == "CCC333")
        << UserData::MyID();
    EXPECT_EQ(UserData::StartStage(), "Pipe");
    EXPECT_EQ(UserData::StartStageTurn(), "1");
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    EXPECT_EQ(UserData::StartStageTurnIDX(), 0);
    EXPECT_EQ(UserData::StartStageBestLevel(), "0");
    EXPECT_FALSE(UserData::SfxMute());
    EXPECT_FALSE(UserData::Tutorial().bTutorial);

    std::vector<std::string> locks;
    for (const auto& m : UserData::StageMode().listStageMode) {
        std::string lock = m.StageName.value_or("");
        lock += ':';
        lock += m.stageLock.value_or("");
        locks.push_back(lock);
    }
    // Name and lock are joined into one text per mode, so a single comparison covers the order,
    // the names and the locks, and a failure shows the whole list.
    EXPECT_EQ(locks, (std::vector<std::string>{"Pipe:Unlock", "Sugar:Lock", "Arrow:Lock", "Wafer:Lock"}));

    std::vector<std::string> states;
    for (const auto& c : UserData::CharList().ListChar) {
        states.push_back(c.strCharType);
        EXPECT_EQ(c.CharLevel, 1);
        EXPECT_EQ(c.CharCurrentExp, 0);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Get", "UnLock", "UnLock", "Lock", "Lock", "Lock"}));
    EXPECT_EQ(ud->data().Charlist.size(), 6u);

    const auto decks = UserData::TabCharList();
    EXPECT_EQ(decks.UserStartCharListNum, 1);
    for (const auto* deck : {&decks.TabUserChar1, &decks.TabUserChar2, &decks.TabUserChar3}) {
        // ASSERT leaves the test on a wrong size, before the loop below could index past the end
        // of the deck.
        ASSERT_EQ(deck->size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ((*deck)[i].nTabPos, i);
            EXPECT_FALSE((*deck)[i].cUserChar);
        }
    }
    const auto event = UserData::Event();
    EXPECT_EQ(event.UserEventCode.size(), 3u);
    EXPECT_FALSE(event.bFriendCode);
    EXPECT_TRUE(UserData::UserReward().listGetUserReward.empty());
}

TEST(UserDataPlayerLanguage, FirstRunTakesTheSystemLanguage) {
    // Japanese stands for a language without a code of its own here, which falls back to "ENG".
    // Each pass builds a new harness, since the system language is one of its options.
    for (auto [system, code] : std::vector<std::pair<std::string, std::string>>{
             {"Korean", "KOR"}, {"English", "ENG"}, {"Japanese", "ENG"}}) {
        eng::test::Harness h(Offline(system));
        savetest::LoadState();
        UserData::CreateUserData();
        EXPECT_EQ(UserData::Language(), code) << system;
    }
}

// Experience climbs as many levels as it covers; the top level keeps what is left over, and a level that
// needs nothing ends the climb.
TEST_F(UserDataPlayerTest, RaiseLevelsClimbsAndStopsAtTheTop) {
    // Level n needs 10n, except level 4, which needs 0. Any amount would cover a need of 0, so the
    // climb has to end there: from level 3 with 1000, 30 is paid and 970 stays at level 4.
    const auto needOf = [](int32_t level) { return level == 4 ? 0 : level * 10; };
    struct Case {
        const char* name;
        int32_t top, level, exp;
        // wantNeed depends on how the top was reached. Climbing from 1 to a top of 3 with 530 pays
        // 10 and 20, keeps 500 and reports 20, the need of the level just left; starting at 3
        // reports 30, that level's own need.
        int32_t wantLevel, wantExp, wantNeed;
    };
    const Case cases[] = {
        {"two_levels", 9, 1, 10 + 20 + 5, 3, 5, 30},        {"one_short", 9, 2, 19, 2, 19, 20},
        {"capped_at_top", 3, 1, 10 + 20 + 500, 3, 500, 20}, {"already_top", 3, 3, 77, 3, 77, 30},
        {"needs_nothing", 9, 3, 1000, 4, 970, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::set_UserLevel(c.level);
        UserData::set_CurrentLevelExp(c.exp);
        const UserData::LevelProgress p = UserData::RaiseLevels(c.top, needOf);
        EXPECT_EQ(p.level, c.wantLevel);
        EXPECT_EQ(p.exp, c.wantExp);
        EXPECT_EQ(p.need, c.wantNeed);
        EXPECT_EQ(UserData::UserLevel(), c.wantLevel);
        EXPECT_EQ(UserData::CurrentLevelExp(), c.wantExp);
    }
}

TEST_F(UserDataPlayerTest, CurrencyExperienceAndScores) {
    UserData::set_Coin(200);
    // SetCoin takes a change, not a new balance: 200 - 300 gives -100, so a balance may go below
    // zero.
    ud->SetCoin(-300);
    EXPECT_EQ(UserData::Coin(), -100);
    ud->SetJellyBean(int32_t{25});
    // The sum, 5,000,000,025, does not fit in 32 bits, so the balance has to be held in 64.
    ud->SetJellyBean(int64_t{5'000'000'000});
    EXPECT_EQ(UserData::JellyBean(), 5'000'000'025);

    UserData::set_UserLevel(2);
    // Despite its name, SetUserLevel adds experience: 50 + 7 makes 57 at level 2. At the top level
    // the same call leaves 0, dropping the 57 that was stored.
    ud->SetUserLevel(50);
    ud->SetUserLevel(7);
    EXPECT_EQ(UserData::CurrentLevelExp(), 57);
    UserData::set_UserLevel(3);  // the top level of the table
    ud->SetUserLevel(50);
    EXPECT_EQ(UserData::CurrentLevelExp(), 0);

    UserData::CreateStartStage();
    EXPECT_EQ(ud->GetTotalScore(), 0);
    int i = 0;
    for (const char* mode : {"Pipe", "Sugar", "Arrow", "Wafer"}) {
        UserData::set_StartStage(mode);
        // The score goes to the mode that is the current start stage, so set_StartStage has to
        // come first. The total is 40 + 0 + 15 + 7 = 62, and StartStageBestLevel follows the last
        // mode scored.
        ud->SetUserBestScore(std::vector<int>{40, 0, 15, 7}[i++]);
    }
    EXPECT_EQ(ud->GetTotalScore(), 62);
    EXPECT_EQ(UserData::StartStageBestLevel(), "7");
    UserData::set_StartStage("Arrow");
    EXPECT_EQ(ud->GetCurrentModeBestScore(), 15);
    UserData::set_StartStage("Nowhere");
    EXPECT_EQ(ud->GetCurrentModeBestScore(), 0);
}

TEST_F(UserDataPlayerTest, StartTurnChoiceByMode) {
    struct Case {
        const char* mode;
        int idx, turn, gold;
    };
    // Index 2 gives turn 30 for 300 gold in Arrow and 20 for 200 in Sugar, but -1 for both in
    // Wafer. Pipe at index 0, an empty name and "Random_2" give turn 1 at no cost.
    for (const Case& c : std::vector<Case>{{"Arrow", 2, 30, 300},
                                           {"Sugar", 2, 20, 200},
                                           {"Wafer", 2, -1, -1},
                                           {"Pipe", 0, 1, 0},
                                           {"", 2, 1, 0},
                                           {"Random_2", 2, 1, 0}}) {
        UserData::set_StartStage(c.mode);
        EXPECT_EQ(ud->GetStageTurn(c.idx), c.turn) << c.mode;
        EXPECT_EQ(ud->GetStageGold(c.idx), c.gold) << c.mode;
    }
    UserData::set_StartStage("Arrow");
    // Index and lock start away from the first choice, so the checks below show that
    // Turn_1_UserData resets both and the turn text with them.
    UserData::set_StartStageTurnIDX(2);
    UserData::set_StartStageTurnLock("Lock");
    ud->Turn_1_UserData();
    EXPECT_EQ(UserData::StartStageTurnIDX(), 0);
    EXPECT_EQ(UserData::StartStageTurnLock(), "Unlock");
    EXPECT_EQ(UserData::StartStageTurn(), "1");
}

}  // namespace
