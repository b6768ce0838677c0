#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/CharInfoDataClass.h"
#include "data/EventDataClass.h"

class UserChar;

// What the saved state reads of the data tables, answered safely when a table or row is missing.
class SaveTables {
  public:
    struct StageRow {
        std::string stage_mode;
        std::string unlock;
        int32_t unlocklevel = 0;
    };
    struct FriendRow {
        int32_t num = 0;
        std::string idcode;
    };

    // "char_Info" rows in table order.
    static std::vector<const CharInfoDataClass*> CharInfoRows();
    static const CharInfoDataClass* CharInfo(int32_t char_id);
    // MaxLV of the character's row; 0 when the table has no such id.
    static int32_t CharMaxLevel(const UserChar& character);
    static int32_t CharNeedLV(const std::string& charKey, int32_t level);
    static std::vector<const EventDataClass*> EventRows();
    static std::vector<FriendRow> FriendRows();
    static std::vector<StageRow> StageRows();
    // The mode's column of the row with that IDX; nullopt when the row or the column is missing.
    static std::optional<int32_t> StartTurn(int32_t IDX, const std::string& mode);
    static std::optional<int32_t> StartGold(int32_t IDX, const std::string& mode);
    // True when `turn` is within the start turns the mode offers: 1 up to its largest.
    static bool IsStartTurn(const std::string& mode, int32_t turn);
    // user_level of the last "user_reward" row.
    static std::optional<int32_t> TopUserLevel();
};
