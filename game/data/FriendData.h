#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct FriendCodeDataClass {
    int32_t num = 0;
    std::string idcode;
    bool Read(TableParser& p);
};
struct FriendCodeClass {
    std::vector<FriendCodeDataClass> ListFriendCodeData;
};
struct RootFriendData {
    ::FriendCodeClass FriendCodeClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "friend_code": the friend codes.
class FriendData : public DataBase {
  public:
    RootFriendData rootData;
    TableDict<int32_t, FriendCodeDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
