#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/UserMyEvent.h"

// Event codes, friend codes and the social-page visit (key "Event").
class cEvent {
  public:
    // Entered friend codes, upper-cased; an empty place has none.
    using FriendCodes = std::array<std::optional<std::string>, 3>;

    TABLE_COLUMNS(cEvent, (bool, FacebookLike), (std::vector<UserMyEvent>, UserEventCode),
                  (bool, bFriendCode), (FriendCodes, strThreeFriend))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cEvent& out);
};
