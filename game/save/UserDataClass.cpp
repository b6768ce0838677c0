#include "save/UserDataClass.h"

#include <nlohmann/json.hpp>

namespace {

// Body order.
struct TextMember {
    const char* name;
    std::optional<std::string> UserDataClass::*field;
};
constexpr TextMember kTexts[] = {
    {"strTutorial", &UserDataClass::strTutorial},
    {"strIngameBox", &UserDataClass::strIngameBox},
    {"strDeck", &UserDataClass::strDeck},
    {"strUserMyID", &UserDataClass::strUserMyID},
    {"strUserLevel", &UserDataClass::strUserLevel},
    {"strUserCurrentLevelExp", &UserDataClass::strUserCurrentLevelExp},
    {"strUserJellyBean", &UserDataClass::strUserJellyBean},
    {"strUserCoin", &UserDataClass::strUserCoin},
    {"strUserLanguage", &UserDataClass::strUserLanguage},
    {"strUserStartStage", &UserDataClass::strUserStartStage},
    {"strUserStartStageTurnLock", &UserDataClass::strUserStartStageTurnLock},
    {"strStartStageTurn", &UserDataClass::strStartStageTurn},
    {"strCStageMode", &UserDataClass::strCStageMode},
    {"strStartStageBestLevel", &UserDataClass::strStartStageBestLevel},
    {"strStartStageTurnIDX", &UserDataClass::strStartStageTurnIDX},
    {"strUserReward", &UserDataClass::strUserReward},
    {"strTotalReward", &UserDataClass::strTotalReward},
    {"strCharList", &UserDataClass::strCharList},
    {"strTabCharList", &UserDataClass::strTabCharList},
    {"strEvent", &UserDataClass::strEvent},
    {"strPurchaseLedger", &UserDataClass::strPurchaseLedger},
    {"strOwedReward", &UserDataClass::strOwedReward},
};

}  // namespace

SaveJson::Json UserDataClass::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    for (const auto& t : kTexts)
        j[t.name] = SaveJson::Text(this->*t.field);
    j["Charlist"] = SaveJson::WriteList(Charlist);
    j["UserStartCharListNum"] = UserStartCharListNum;
    j["TabUserChar1"] = SaveJson::WriteList(TabUserChar1);
    j["TabUserChar2"] = SaveJson::WriteList(TabUserChar2);
    j["TabUserChar3"] = SaveJson::WriteList(TabUserChar3);
    j["Revision"] = Revision;
    return j;
}

bool UserDataClass::FromJson(const SaveJson::Json& j, UserDataClass& out) {
    if (!j.is_object()) return false;
    for (const auto& t : kTexts)
        if (!SaveJson::Read(j, t.name, out.*t.field)) return false;
    if (auto it = j.find("Revision"); it != j.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < 0) return false;
        out.Revision = it->get<int64_t>();
    }
    return SaveJson::ReadList(j, "Charlist", out.Charlist) &&
           SaveJson::Read(j, "UserStartCharListNum", out.UserStartCharListNum) &&
           SaveJson::ReadList(j, "TabUserChar1", out.TabUserChar1) &&
           SaveJson::ReadList(j, "TabUserChar2", out.TabUserChar2) &&
           SaveJson::ReadList(j, "TabUserChar3", out.TabUserChar3);
}
