#pragma once
#include "data/EventDataClass.h"
#include "data/TableRow.h"
#include "save/SaveJson.h"

// One event code known to the player, with its table row as it was when the entry was made.
class UserMyEvent {
  public:
    TABLE_COLUMNS(UserMyEvent, (bool, bFinish), (EventDataClass, eventcode))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, UserMyEvent& out);
};
