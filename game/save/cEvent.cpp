#include "save/cEvent.h"

#include <nlohmann/json.hpp>

SaveJson::Json cEvent::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["FacebookLike"] = FacebookLike;
    j["UserEventCode"] = SaveJson::WriteList(UserEventCode);
    j["bFriendCode"] = bFriendCode;
    SaveJson::Json three = SaveJson::Json::array();
    for (const auto& code : strThreeFriend)
        three.push_back(SaveJson::Text(code));
    j["strThreeFriend"] = std::move(three);
    return j;
}

bool cEvent::FromJson(const SaveJson::Json& j, cEvent& out) {
    if (!j.is_object() || !SaveJson::Read(j, "FacebookLike", out.FacebookLike) ||
        !SaveJson::ReadList(j, "UserEventCode", out.UserEventCode) ||
        !SaveJson::Read(j, "bFriendCode", out.bFriendCode))
        return false;
    auto it = j.find("strThreeFriend");
    if (it == j.end() || it->is_null()) return true;
    // Always three places: a shorter list leaves the rest empty, a longer one is not ours.
    if (!it->is_array() || it->size() > out.strThreeFriend.size()) return false;
    std::array<std::optional<std::string>, 3> three;
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& e = (*it)[i];
        if (e.is_null()) continue;
        if (!e.is_string()) return false;
        three[i] = e.get<std::string>();
    }
    out.strThreeFriend = std::move(three);
    return true;
}
