/*
 * Answers level limits from the loaded table and sprite names from the character kinds.
 */
#include "data/CharInfoData.h"

#include "data/CharColumns.h"

int32_t CharInfoData::GetCharMaxLevel(const CharInfoDataClass* charData) const {
    // Only char_id is taken from the copy; its own MaxLV may be older than the table's.
    return charData ? GetCharMaxLevelById(charData->char_id) : 0;
}

int32_t CharInfoData::GetCharMaxLevelById(int32_t charId) const {
    const CharInfoDataClass* row = dicData.Find(charId);
    return row ? row->MaxLV : 0;
}

std::string CharInfoData::GetSprName(const std::optional<std::string>& nameKey) {
    return CharColumns::SpriteName(nameKey);
}
