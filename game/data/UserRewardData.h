/*
 * Describes the user reward table: a row type with its columns, wrappers that follow the JSON from
 * root to list, and a class that reads the rows into rootData and keys them by user_level.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct UserRewardDataClass {
    TABLE_COLUMNS(UserRewardDataClass, (int32_t, user_level), (int32_t, ExpNeed_each), (int32_t, gold),
                  (int32_t, cash), (int32_t, silverbox), (int32_t, goldbox), (int32_t, rainbowbox),
                  (int32_t, character_id))
};
struct UserRewardClass {
    std::vector<UserRewardDataClass> ListUserRewardData;
};
// As the member is named like its type, the leading :: makes the type lookup explicit.
struct RootUserRewardData {
    ::UserRewardClass UserRewardClass;
};

// "user_reward": the experience curve and the rewards by player level.
class UserRewardData : public DataBase {
  public:
    RootUserRewardData rootData;
    TableDict<int32_t, UserRewardDataClass> dicData;

    UserRewardData() : DataBase("user_reward") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "UserRewardClass", "ListUserRewardData", rootData,
                         rootData.UserRewardClass.ListUserRewardData, dicData,
                         &UserRewardDataClass::user_level);
    }
};
