/*
 * Declares one number and three separate deck lists as the columns of a single record, so the
 * decks are stored and reloaded together.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "data/TableRow.h"
#include "save/SaveJson.h"
#include "save/TabUser.h"

// The three decks (key "TabCharList").
class cTabCharList {
  public:
    TABLE_COLUMNS(cTabCharList, (int32_t, UserStartCharListNum), (std::vector<TabUser>, TabUserChar1),
                  (std::vector<TabUser>, TabUserChar2), (std::vector<TabUser>, TabUserChar3))

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cTabCharList& out);
};
