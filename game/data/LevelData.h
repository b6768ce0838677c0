#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct cLevelData {
    std::string level;
    float Chocolate_ball = 0;
    float Cookie = 0;
    float cream_puff = 0;
    float Icecream = 0;
    float milk_tea = 0;
    float Lollipop = 0;
    float Eclair = 0;
    float Candy_corn = 0;
    float Marshmallow = 0;
    float Macaron = 0;
    float Pudding = 0;
    float Biscuit = 0;
    float Candy = 0;
    float Roll_cake = 0;
    float Pretzel = 0;
    float CoinQueen = 0;
    float CottonCandy = 0;
    float MasterKey = 0;
    float Eggtarte = 0;
    // The character column at `column` (CharColumns order).
    float ColumnValue(int column) const;
    bool Read(TableParser& p);
};
struct cLevelDataClass {
    std::vector<cLevelData> ListSkillLevelData;
};
struct RootLevelData {
    cLevelDataClass SkillLvelDataClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "char_skill_up": row k holds every character's skill value at level k.
class LevelData : public DataBase {
  public:
    RootLevelData rootlevelData;
    TableDict<int32_t, cLevelData> dicLevelData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
