#include "common/PlayGSMgr.h"

#include "common/LanguageMgr.h"
#include "common/PlayGSSwitch.h"
#include "engine/core/Debug.h"
#include "engine/core/Singleton.h"
#include "engine/services/GamesService.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

const std::array<const char*, 5> PlayGSMgr::kScoreAchievements{
    "achievement_total_score_100", "achievement_total_score_200", "achievement_total_score_300",
    "achievement_total_score_400", "achievement_total_score_500"};
const std::array<const char*, 5> PlayGSMgr::kLevelAchievements{
    "achievement_player_level_5", "achievement_player_level_10", "achievement_player_level_15",
    "achievement_player_level_20", "achievement_player_level_25"};

PlayGSMgr* PlayGSMgr::Instance() {
    return eng::SingletonInstance<PlayGSMgr>("PlayGSMgr", false);
}

bool PlayGSMgr::isJenkins() {
    return PlayGSSwitch::isJenkins();
}

const char* PlayGSMgr::LeaderboardOf(const std::string& stage) {
    if (stage == "Pipe") return "leaderboard_pipe";
    if (stage == "Sugar") return "leaderboard_sugar";
    if (stage == "Arrow") return "leaderboard_arrow";
    if (stage == "Wafer") return "leaderboard_wafer";
    return nullptr;
}

void PlayGSMgr::Login() {
    if (isJenkins()) return;
    // The outcome is ignored: every later call signs in again.
    eng::GamesService::Instance().SignIn([](bool) {});
}

void PlayGSMgr::PGS_Achievement(const std::string& id, std::function<void(bool)> done) {
    auto& gs = eng::GamesService::Instance();
    if (gs.IsAchievementUnlocked(id)) return;
    gs.ReportAchievementProgress(id, 100.0, std::move(done));
}

// Rewards are paid from the completion without reference to this manager: the scene may have moved on by
// the time the service answers, and the unlock must still pay.
void PlayGSMgr::GameScoreAchievement() {
    if (isJenkins()) return;
    eng::GamesService::Instance().SignIn([](bool ok) {
        if (!ok) return;
        int32_t total = UserData::Instance()->GetTotalScore();
        for (size_t i = 0; i < kScoreAchievements.size(); ++i) {
            if (total < static_cast<int32_t>((i + 1) * 100)) break;
            auto& gs = eng::GamesService::Instance();
            if (gs.IsAchievementUnlocked(kScoreAchievements[i])) continue;
            gs.ReportAchievementProgress(kScoreAchievements[i], 100.0, [](bool success) {
                if (!success) return;
                UserData::Instance()->SetJellyBean(30);
                UserData::Instance()->SaveData();
            });
        }
    });
}

void PlayGSMgr::GameLevelAchievement(int32_t level) {
    if (isJenkins()) return;
    eng::GamesService::Instance().SignIn([level](bool ok) {
        if (!ok) return;
        static constexpr int32_t kLevels[5] = {5, 10, 15, 20, 25};
        static constexpr int64_t kCoins[5] = {200, 300, 400, 500, 600};
        for (size_t i = 0; i < 5; ++i) {
            if (level < kLevels[i]) break;
            auto& gs = eng::GamesService::Instance();
            if (gs.IsAchievementUnlocked(kLevelAchievements[i])) continue;
            int64_t reward = kCoins[i];
            gs.ReportAchievementProgress(kLevelAchievements[i], 100.0, [reward](bool success) {
                if (!success) return;
                UserData::Instance()->SetCoin(reward);
                UserData::Instance()->SaveData();
            });
        }
    });
}

void PlayGSMgr::Android_SetLeaderScore() {
    if (isJenkins()) return;
    auto& gs = eng::GamesService::Instance();
    for (const auto& mode : UserData::StageMode().listStageMode) {
        if (const char* board = LeaderboardOf(mode.StageName.value_or("")))
            gs.ReportScore(board, mode.StageBestLevel, [](bool) {});
    }
    gs.ReportScore(kLeaderTotal, UserData::Instance()->GetTotalScore(), [](bool) {});
}

void PlayGSMgr::TitleLeaderboards() {
    auto& gs = eng::GamesService::Instance();
    for (const char* stage : {"Pipe", "Sugar", "Arrow", "Wafer"})
        if (auto title = LanguageMgr::Instance()->GetLanguage(std::string("StageName_") + stage))
            gs.SetLeaderboardTitle(LeaderboardOf(stage), *title);
    if (auto title = LanguageMgr::Instance()->GetLanguage("Reward_TotalScore"))
        gs.SetLeaderboardTitle(kLeaderTotal, *title);
}

void PlayGSMgr::ModeLeaderMode(const std::string& stage) {
    if (isJenkins()) return;
    TitleLeaderboards();
    const char* board = LeaderboardOf(stage);
    eng::GamesService::Instance().SignIn([board](bool ok) {
        if (ok && board) eng::GamesService::Instance().ShowLeaderboard(board);
    });
}

void PlayGSMgr::LeaderTotal() {
    if (isJenkins()) return;
    TitleLeaderboards();
    eng::GamesService::Instance().SignIn([](bool ok) {
        if (ok) eng::GamesService::Instance().ShowLeaderboard(kLeaderTotal);
    });
}

void PlayGSMgr::SaveToCloud(const std::string& a_FileName) {
    UserDataCloud::SaveToCloud(a_FileName);
}
void PlayGSMgr::LoadFromCloud() {
    UserDataCloud::LoadFromCloud();
}
void PlayGSMgr::DeleteGameData(const std::string& filename) {
    UserDataCloud::DeleteGameData(filename);
}
