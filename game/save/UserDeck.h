#pragma once
#include "save/SaveJson.h"

// The deck-slot announcements already made (key "Deck").
class UserDeck {
  public:
    bool nDeck_2 = false;
    bool nDeck_3 = false;
    bool nDeck_4 = false;

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserDeck& out);
};
