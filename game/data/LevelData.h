#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/CharColumns.h"
#include "data/DataBase.h"

struct cLevelData {
    TABLE_COLUMNS(cLevelData, (std::string, level), CHAR_LEVEL_COLUMNS(float))
    // The character column at `column` (CharColumns order); 0 for a column out of range.
    float ColumnValue(int column) const;
};
struct cLevelDataClass {
    std::vector<cLevelData> ListSkillLevelData;
};
struct RootLevelData {
    cLevelDataClass SkillLvelDataClass;
};

// "char_skill_up": row k holds every character's skill value at level k.
class LevelData : public DataBase {
  public:
    RootLevelData rootlevelData;
    TableDict<int32_t, cLevelData> dicLevelData;

    LevelData() : DataBase("char_skill_up") {}
    bool ReadJson(std::string_view json) override {
        return ReadNumbered(json, "SkillLvelDataClass", "ListSkillLevelData", rootlevelData,
                            rootlevelData.SkillLvelDataClass.ListSkillLevelData, dicLevelData);
    }
};
