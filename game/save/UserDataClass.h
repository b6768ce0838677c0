#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/TabUser.h"
#include "save/UserChar.h"

// The in-memory mirror of the saved state and the body of the cloud saved game: the stored texts as
// the encrypted store keeps them (none while a key has not been set since the mirror was made), plus the
// working copies of the character list and the decks.
class UserDataClass {
  public:
    // A text as the encrypted store keeps it.
    using StoredText = std::optional<std::string>;

    TABLE_COLUMNS(UserDataClass, (StoredText, strTutorial), (StoredText, strIngameBox), (StoredText, strDeck),
                  (StoredText, strUserMyID), (StoredText, strUserLevel), (StoredText, strUserCurrentLevelExp),
                  (StoredText, strUserJellyBean), (StoredText, strUserCoin), (StoredText, strUserLanguage),
                  (StoredText, strUserStartStage), (StoredText, strUserStartStageTurnLock),
                  (StoredText, strStartStageTurn), (StoredText, strCStageMode),
                  (StoredText, strStartStageBestLevel), (StoredText, strStartStageTurnIDX),
                  (StoredText, strUserReward), (StoredText, strTotalReward), (StoredText, strCharList),
                  (StoredText, strTabCharList), (StoredText, strEvent),
                  // Absent from bodies written before purchases were recorded: reads as none granted.
                  (StoredText, strPurchaseLedger),
                  // Absent from bodies written before reward-list items were owed: reads as none owed.
                  (StoredText, strOwedReward), (std::vector<UserChar>, Charlist),
                  (int32_t, UserStartCharListNum), (std::vector<TabUser>, TabUserChar1),
                  (std::vector<TabUser>, TabUserChar2), (std::vector<TabUser>, TabUserChar3))
    // The save revision the texts were taken at, written after the columns; a body written before
    // revisions existed reads as 0.
    int64_t Revision = 0;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserDataClass& out);
};
