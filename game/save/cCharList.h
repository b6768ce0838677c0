/*
 * Keeps the characters as one table column and turns the record into JSON and back through two
 * methods.
 */
#pragma once
#include <vector>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/UserChar.h"

// The stored character list (key "CharList").
class cCharList {
  public:
    TABLE_COLUMNS(cCharList, (std::vector<UserChar>, ListChar))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cCharList& out);
};
