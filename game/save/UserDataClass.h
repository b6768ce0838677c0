#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/SaveJson.h"
#include "save/TabUser.h"
#include "save/UserChar.h"

// The in-memory mirror of the saved state and the body of the cloud saved game: the stored texts as
// the encrypted store keeps them (none while a key has not been set since the mirror was made), plus the
// working copies of the character list and the decks.
class UserDataClass {
  public:
    std::optional<std::string> strTutorial, strIngameBox, strDeck, strUserMyID, strUserLevel,
        strUserCurrentLevelExp, strUserJellyBean, strUserCoin, strUserLanguage, strUserStartStage,
        strUserStartStageTurnLock, strStartStageTurn, strCStageMode, strStartStageBestLevel,
        strStartStageTurnIDX, strUserReward, strTotalReward, strCharList, strTabCharList, strEvent;
    // Absent from bodies written before purchases were recorded: reads as none granted.
    std::optional<std::string> strPurchaseLedger;
    // Absent from bodies written before reward-list items were owed: reads as none owed.
    std::optional<std::string> strOwedReward;
    std::vector<UserChar> Charlist;
    int32_t UserStartCharListNum = 0;
    std::vector<TabUser> TabUserChar1;
    std::vector<TabUser> TabUserChar2;
    std::vector<TabUser> TabUserChar3;
    // The save revision the texts were taken at; a body written before revisions existed reads as 0.
    int64_t Revision = 0;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserDataClass& out);
};
