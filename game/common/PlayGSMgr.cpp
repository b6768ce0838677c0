/*
 * Reports scores and achievements to the games service and pays achievement rewards into the save.
 * The two achievement methods sign in, walk their thresholds upward and hand each one reached to
 * PayAndUnlock, which pays through PayReward and then reports the unlock. The ledger mark in the
 * save is what keeps a repeated try from paying twice. The methods that sign in or send scores
 * first ask isJenkins and stop if it is set. The cloud methods only forward to UserDataCloud.
 */
#include "common/PlayGSMgr.h"

#include "common/PlayGSSwitch.h"
#include "engine/core/Debug.h"
#include "engine/core/Singleton.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/services/GamesService.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

// The position sets the threshold: entry i belongs to a total of (i + 1) * 100, so the order of
// the ids matters.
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

// A found name is a string literal, so the pointer may be kept for a later callback.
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

// An achievement already unlocked returns without calling done, so a caller must not wait for it.
void PlayGSMgr::PGS_Achievement(const std::string& id, std::function<void(bool)> done) {
    auto& gs = eng::GamesService::Instance();
    if (gs.IsAchievementUnlocked(id)) return;
    gs.ReportAchievementProgress(id, 100.0, std::move(done));
}

namespace {

struct AchievementReward {
    const char* id;
    int64_t coins;
    int64_t jellybeans;
};

// The reward and its mark in the ledger in one write. On a failed write both are taken back, so that
// memory agrees with the file and a later try pays it once.
bool PayReward(const AchievementReward& a) {
    UserData* user = UserData::Instance();
    const cPurchaseLedger before = UserData::PurchaseLedger();
    const int64_t coins = UserData::Coin();
    const int64_t beans = UserData::JellyBean();
    // The mark goes on a copy, so a refusal by AddAchievement returns with the balances and the
    // ledger untouched.
    cPurchaseLedger ledger = before;
    if (!ledger.AddAchievement(a.id)) {
        eng::Debug::LogError(std::string("Achievement ") + a.id +
                             ": the ledger cannot keep it; nothing paid");
        return false;
    }
    // Declared outside the inner scope, which ends the first batch before the undo batch is
    // opened.
    bool saved = false;
    {
        eng::PrefsBatch batch;
        if (a.coins) user->SetCoin(a.coins);
        if (a.jellybeans) user->SetJellyBean(a.jellybeans);
        UserData::set_PurchaseLedger(ledger);
        saved = batch.Commit();
    }
    if (!saved) {
        eng::PrefsBatch undo;
        // These put back the whole balances read at the start, not the amounts of the reward.
        UserData::set_Coin(coins);
        UserData::set_JellyBean(beans);
        UserData::set_PurchaseLedger(before);
        eng::Debug::LogError(std::string("Achievement ") + a.id +
                             ": its reward could not be saved; nothing paid, it is tried again later");
        return false;
    }
    std::string line = std::string("Grant ") + a.id + ":";
    if (a.coins) line += " coins +" + std::to_string(a.coins);
    if (a.jellybeans) line += " jellybeans +" + std::to_string(a.jellybeans);
    eng::Debug::Write(eng::LogLevel::Info, line);
    user->SaveData();
    return true;
}

// Paid first, then unlocked: a kill in between leaves the reward paid and the unlock for the next try. An
// achievement the service holds as unlocked without a mark was paid before the mark existed.
void PayAndUnlock(const AchievementReward& a) {
    auto& gs = eng::GamesService::Instance();
    if (gs.IsAchievementUnlocked(a.id)) return;
    // A mark already in the ledger skips PayReward, so a try after a failed report only reports
    // again. A failed payment stops here, with the achievement still locked.
    if (!UserData::PurchaseLedger().AchievementPaid(a.id) && !PayReward(a)) return;
    // The id is copied because the answer may come after the caller's temporary reward is gone.
    gs.ReportAchievementProgress(a.id, 100.0, [id = std::string(a.id)](bool success) {
        if (!success)
            eng::Debug::Log("Achievement " + id + " is not unlocked yet; it is reported again later");
    });
}

}  // namespace

// The completions run without reference to this manager: the scene may have moved on by the time the
// service answers.
void PlayGSMgr::GameScoreAchievement() {
    if (isJenkins()) return;
    eng::GamesService::Instance().SignIn([](bool ok) {
        if (!ok) return;
        const int32_t total = UserData::Instance()->GetTotalScore();
        for (size_t i = 0; i < kScoreAchievements.size(); ++i) {
            // The thresholds rise, so the first one missed ends the walk: a total of 250 passes
            // 100 and 200 and stops at 300. The cast keeps the comparison signed.
            if (total < static_cast<int32_t>((i + 1) * 100)) break;
            PayAndUnlock({kScoreAchievements[i], 0, 30});
        }
    });
}

void PlayGSMgr::GameLevelAchievement(int32_t level) {
    if (isJenkins()) return;
    eng::GamesService::Instance().SignIn([level](bool ok) {
        if (!ok) return;
        // Both tables run parallel to kLevelAchievements: level 12 handles 5 and 10, worth 200 and
        // 300 coins, and stops at 15.
        static constexpr int32_t kLevels[5] = {5, 10, 15, 20, 25};
        static constexpr int64_t kCoins[5] = {200, 300, 400, 500, 600};
        for (size_t i = 0; i < kLevelAchievements.size(); ++i) {
            if (level < kLevels[i]) break;
            PayAndUnlock({kLevelAchievements[i], kCoins[i], 0});
        }
    });
}

void PlayGSMgr::Android_SetLeaderScore() {
    if (isJenkins()) return;
    auto& gs = eng::GamesService::Instance();
    for (const auto& mode : UserData::StageMode().listStageMode) {
        // A mode whose name has no board is passed over, and the remaining modes are still sent.
        if (const char* board = LeaderboardOf(mode.StageName.value_or("")))
            gs.ReportScore(board, mode.StageBestLevel, [](bool) {});
    }
    gs.ReportScore(kLeaderTotal, UserData::Instance()->GetTotalScore(), [](bool) {});
}

void PlayGSMgr::ModeLeaderMode(const std::string& stage) {
    if (isJenkins()) return;
    const char* board = LeaderboardOf(stage);
    eng::GamesService::Instance().SignIn([board](bool ok) {
        // An unknown stage still signs in, but its null board opens nothing.
        if (ok && board) eng::GamesService::Instance().ShowLeaderboard(board);
    });
}

void PlayGSMgr::LeaderTotal() {
    if (isJenkins()) return;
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
