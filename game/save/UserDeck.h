#pragma once
#include "data/TableRow.h"
#include "save/SaveJson.h"

// The deck-slot announcements already made (key "Deck").
class UserDeck {
  public:
    TABLE_COLUMNS(UserDeck, (bool, nDeck_2), (bool, nDeck_3), (bool, nDeck_4))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserDeck& out);
};
