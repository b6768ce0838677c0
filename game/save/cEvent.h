#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "save/SaveJson.h"
#include "save/UserMyEvent.h"

// Event codes, friend codes and the social-page visit (key "Event").
class cEvent {
  public:
    bool FacebookLike = false;
    std::vector<UserMyEvent> UserEventCode;
    bool bFriendCode = false;
    // Entered friend codes, upper-cased; an empty place has none.
    std::array<std::optional<std::string>, 3> strThreeFriend;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cEvent& out);
};
