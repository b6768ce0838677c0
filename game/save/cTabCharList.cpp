#include "save/cTabCharList.h"

#include <nlohmann/json.hpp>

SaveJson::Json cTabCharList::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["UserStartCharListNum"] = UserStartCharListNum;
    j["TabUserChar1"] = SaveJson::WriteList(TabUserChar1);
    j["TabUserChar2"] = SaveJson::WriteList(TabUserChar2);
    j["TabUserChar3"] = SaveJson::WriteList(TabUserChar3);
    return j;
}

bool cTabCharList::FromJson(const SaveJson::Json& j, cTabCharList& out) {
    return j.is_object() && SaveJson::Read(j, "UserStartCharListNum", out.UserStartCharListNum) &&
           SaveJson::ReadList(j, "TabUserChar1", out.TabUserChar1) &&
           SaveJson::ReadList(j, "TabUserChar2", out.TabUserChar2) &&
           SaveJson::ReadList(j, "TabUserChar3", out.TabUserChar3);
}
