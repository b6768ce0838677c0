#pragma once
#include "data/CharInfoDataClass.h"
#include "data/EventDataClass.h"
#include "save/SaveJson.h"

// The data-table rows that saved records carry whole, under the tables' own field names.
class SavedRows {
  public:
    // Row texts, whichever way the table keeps a text that may be absent.
    static const std::string& Text(const std::string& s) { return s; }
    static std::string Text(const std::optional<std::string>& s) { return s.value_or(std::string()); }

    static SaveJson::Json ToJson(const CharInfoDataClass& row);
    static bool FromJson(const SaveJson::Json& j, CharInfoDataClass& out);
    static SaveJson::Json ToJson(const EventDataClass& row);
    static bool FromJson(const SaveJson::Json& j, EventDataClass& out);
};
