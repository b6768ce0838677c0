/*
 * Pairs the "friend_code" row layout with a reader that gives access by num through dicData and in
 * list order through rootData.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct FriendCodeDataClass {
    TABLE_COLUMNS(FriendCodeDataClass, (int32_t, num), (std::string, idcode))
};
struct FriendCodeClass {
    std::vector<FriendCodeDataClass> ListFriendCodeData;
};
// The extra level mirrors the JSON, where the list sits inside a FriendCodeClass object.
struct RootFriendData {
    ::FriendCodeClass FriendCodeClass;
};

// "friend_code": the friend codes.
class FriendData : public DataBase {
  public:
    RootFriendData rootData;
    TableDict<int32_t, FriendCodeDataClass> dicData;

    FriendData() : DataBase("friend_code") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "FriendCodeClass", "ListFriendCodeData", rootData,
                         rootData.FriendCodeClass.ListFriendCodeData, dicData, &FriendCodeDataClass::num);
    }
};
