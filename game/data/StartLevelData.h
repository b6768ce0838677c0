/*
 * Declares a table of start settings with one row per turn, its JSON wrappers and its reader. It
 * differs from the neighbouring tables in having its own LoadData, which fetches the text itself
 * and then calls ReadJson. ReadKeyed gets Turn as the key.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct StartLevelDataClass {
    // All columns are whole numbers, and Turn comes first as the key; the rest are values for that
    // turn.
    TABLE_COLUMNS(StartLevelDataClass, (int32_t, Turn), (int32_t, Tutorial), (int32_t, Easy),
                  (int32_t, Normal), (int32_t, Hard), (int32_t, VeryHard), (int32_t, Freeze),
                  (int32_t, LongBar), (int32_t, Moving), (int32_t, PowerBox), (int32_t, Rotation),
                  (int32_t, SkillBox), (int32_t, BlackHole), (int32_t, Stage2x3x))
};
struct StartLevelClass {
    // Rows stay in file order, while a lookup by turn goes through dicData.
    std::vector<StartLevelDataClass> ListStartLevelData;
};
struct RootStartLevelData {
    ::StartLevelClass StartLevelClass;
};

// "start_level": an older table that nothing loads; it is read as plain JSON.
class StartLevelData : public DataBase {
  public:
    RootStartLevelData rootData;
    // Keyed by the Turn value and not by row position, so turns may have gaps: rows 1, 5 and 10
    // are found under 1, 5 and 10.
    TableDict<int32_t, StartLevelDataClass> dicData;

    StartLevelData() : DataBase("start_level") {}
    // Overridden because this table takes its text straight from a resource.
    bool LoadData() override;
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "StartLevelClass", "ListStartLevelData", rootData,
                         rootData.StartLevelClass.ListStartLevelData, dicData, &StartLevelDataClass::Turn);
    }
};
