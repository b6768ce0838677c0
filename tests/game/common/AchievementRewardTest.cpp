#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/PlayGSMgr.h"
#include "data/DataMgr.h"
#include "engine/services/GamesService.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// One run of the game on a data folder that outlives it: the next run reads what this one wrote.
struct GameRun {
    GameHarness h;
    explicit GameRun(const fs::path& dir, bool newPlayer) : h(Options(dir)) {
        DataMgr* data = DataMgr::CreateWithReaders();
        EXPECT_TRUE(data->LoadData()) << data->LoadError();
        if (newPlayer)
            UserData::CreateUserData();
        else
            UserData::Instance()->LoadData();
        h.Step(5);  // the start-up's cloud save settles
    }
    static eng::test::Harness::Options Options(const fs::path& dir) {
        eng::test::Harness::Options o;
        o.inMemoryPrefs = false;
        o.dataDir = dir;
        return o;
    }
    void ReachLevel5() {
        PlayGSMgr::Instance()->GameLevelAchievement(5);
        h.Step(10);
    }
};

struct LostWrite {
    const char* name;
    const char* blocked;  // the file whose replacement fails in the first run (as on a full disk)
};

class AchievementReward : public ::testing::TestWithParam<LostWrite> {};

// The level-5 reward is paid exactly once and the achievement ends unlocked, whichever of the two writes
// (the reward's, the service's unlock) fails in the first run; the second run reaches level 5 again.
TEST_P(AchievementReward, PaidOnceWhicheverWriteFails) {
    const fs::path dir = fs::temp_directory_path() /
                         ("mellow-achievement-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::remove_all(dir);
    const fs::path blocker = dir / (std::string(GetParam().blocked) + ".tmp");
    int64_t start = 0;
    int grants = 0;
    {
        GameRun first(dir, true);
        start = UserData::Coin();
        fs::create_directories(blocker / "in-the-way");
        first.ReachLevel5();
        fs::remove_all(blocker);
        grants += first.h.CountLog("Grant achievement_player_level_5: coins +200");
    }
    {
        GameRun second(dir, false);
        second.ReachLevel5();
        grants += second.h.CountLog("Grant achievement_player_level_5: coins +200");
        EXPECT_EQ(UserData::Coin(), start + 200);
        EXPECT_TRUE(eng::GamesService::Instance().IsAchievementUnlocked("achievement_player_level_5"));
        EXPECT_TRUE(UserData::PurchaseLedger().AchievementPaid("achievement_player_level_5"));
    }
    {
        GameRun third(dir, false);
        EXPECT_TRUE(eng::GamesService::Instance().IsAchievementUnlocked("achievement_player_level_5"));
        third.ReachLevel5();
        EXPECT_EQ(UserData::Coin(), start + 200);
        grants += third.h.CountLog("Grant achievement_player_level_5");
    }
    EXPECT_EQ(grants, 1);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Writes, AchievementReward,
                         ::testing::Values(LostWrite{"unlock", "services/achievements.json"},
                                           LostWrite{"reward", "prefs.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A profile from before the mark existed: an achievement the service holds as unlocked was paid then.
TEST(AchievementRewardMark, AnUnlockWithoutAMarkPaysNothing) {
    GameHarness h;
    DataMgr* data = DataMgr::CreateWithReaders();
    ASSERT_TRUE(data->LoadData()) << data->LoadError();
    UserData::CreateUserData();
    h.Step(5);
    eng::GamesService::Instance().SignIn({});
    h.Step(2);
    eng::GamesService::Instance().ReportAchievementProgress("achievement_player_level_5", 100.0, {});
    h.Step(2);
    const int64_t coins = UserData::Coin();
    PlayGSMgr::Instance()->GameLevelAchievement(12);
    h.Step(10);
    EXPECT_EQ(UserData::Coin(), coins + 300);
    EXPECT_EQ(h.CountLog("Grant achievement_player_level_10: coins +300"), 1);
    EXPECT_EQ(h.CountLog("Grant achievement_player_level_5"), 0);
}

}  // namespace
