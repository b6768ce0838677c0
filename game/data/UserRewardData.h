#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct UserRewardDataClass {
    int32_t user_level = 0;
    int32_t ExpNeed_each = 0;
    int32_t gold = 0;
    int32_t cash = 0;
    int32_t silverbox = 0;
    int32_t goldbox = 0;
    int32_t rainbowbox = 0;
    int32_t character_id = 0;
    bool Read(TableParser& p);
};
struct UserRewardClass {
    std::vector<UserRewardDataClass> ListUserRewardData;
};
struct RootUserRewardData {
    ::UserRewardClass UserRewardClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "user_reward": the experience curve and the rewards by player level.
class UserRewardData : public DataBase {
  public:
    RootUserRewardData rootData;
    TableDict<int32_t, UserRewardDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
