/*
 * Answers questions about an owned character from its saved table row, and passes its JSON
 * conversion to SaveRecord.
 */
#include "save/UserChar.h"

#include "save/SaveRecord.h"
#include "save/SaveTables.h"
#include "save/SavedRows.h"

namespace {

bool ConditionIs(const std::optional<CharInfoDataClass>& row, std::string_view condition) {
    if (!row) return false;
    return std::string_view(SavedRows::Text(row->Unlock_condition)) == condition;
}

}  // namespace

bool UserChar::isMaxLevel() const {
    // The cap is read from the loaded table, and only an exact match counts: with MaxLV 30, level
    // 31 answers false.
    return CharLevel == SaveTables::CharMaxLevel(*this);
}

bool UserChar::isPackage() const {
    return ConditionIs(CharData, "Package");
}

// Package characters count as event ones too.
bool UserChar::isEvent() const {
    return ConditionIs(CharData, "Package") || ConditionIs(CharData, "Cash") ||
           ConditionIs(CharData, "Friends") || ConditionIs(CharData, "Facebook");
}

SaveJson::Json UserChar::ToJson() const {
    return SaveRecord::ToJson(*this);
}

bool UserChar::FromJson(const SaveJson::Json& j, UserChar& out) {
    return SaveRecord::FromJson(j, out);
}
