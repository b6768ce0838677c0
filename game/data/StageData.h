/*
 * Declares the stage mode row, its JSON wrappers and the table class keyed by mode name. The rows
 * also steer loading elsewhere, as stagefilename names the block table that a mode plays with.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct StageModeDataClass {
    // stagefilename is a table name without folder or extension, such as "inblock_Sugar".
    TABLE_COLUMNS(StageModeDataClass, (std::string, stage_mode), (std::string, unlock),
                  (int32_t, unlocklevel), (std::string, stagefilename))
};
struct StageModeClass {
    // File order counts: the first row is the mode that every new player starts with, so it must
    // not be locked.
    std::vector<StageModeDataClass> ListStageModeData;
};
struct RootStageModeData {
    ::StageModeClass StageModeClass;
};

// "stage_mode": the four stage modes.
class StageData : public DataBase {
  public:
    RootStageModeData rootData;
    // Finds a mode by its name; use the list in rootData where the order of modes matters.
    TableDict<std::string, StageModeDataClass> dicData;

    StageData() : DataBase("stage_mode") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "StageModeClass", "ListStageModeData", rootData,
                         rootData.StageModeClass.ListStageModeData, dicData, &StageModeDataClass::stage_mode);
    }
};
