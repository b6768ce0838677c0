#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// The games service as the game uses it: sign-in, achievements with rewards, leaderboards.
class PlayGSMgr : public eng::Component {
  public:
    static PlayGSMgr* Instance();
    // The build switch: every call below (but the buttons') does nothing while it is set.
    static bool isJenkins();

    // Service identifiers; their values belong to the game's registration with the service.
    static const std::array<const char*, 5> kScoreAchievements;  // total score 100..500
    static const std::array<const char*, 5> kLevelAchievements;  // player level 5..25
    static constexpr const char* kLeaderTotal = "leaderboard_total_score";
    static const char* LeaderboardOf(const std::string& stageName);  // null for a name that is no mode

    void Login();
    void GameScoreAchievement();
    void GameLevelAchievement(int32_t a_nLevel);
    void PGS_Achievement(const std::string& id, std::function<void(bool)> done);
    void Android_SetLeaderScore();
    void ModeLeaderMode(const std::string& a_strStageName);
    void LeaderTotal();
    // Names every board in the player's language before a board screen opens.
    static void TitleLeaderboards();

    // The cloud saved game (kept in UserDataCloud); each does nothing while the switch is set.
    static void SaveToCloud(const std::string& a_FileName);
    static void LoadFromCloud();
    static void DeleteGameData(const std::string& filename);
};
