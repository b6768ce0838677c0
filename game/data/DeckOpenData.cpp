/*
 * Reads the "DeckOpen" table into rootData and indexes its rows by user_level. ReadJson parses the
 * whole table first and indexes it afterwards; a failure in either step leaves both containers
 * empty.
 */
#include "data/DeckOpenData.h"

bool DeckOpenDataClass::Read(TableParser& p) {
    return p.Int("user_level", user_level) && p.Int("deck", deck);
}

bool RootDeckOpenData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "DeckOpenClass", "ListDeckOpenData", DeckOpenClass.ListDeckOpenData);
}

bool DeckOpenData::LoadData() {
    return LoadTable("DeckOpen");
}

bool DeckOpenData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootDeckOpenData{};
    dicData.Clear();
    TableParser parser("DeckOpen");
    auto root = GetInfo<RootDeckOpenData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.DeckOpenClass.ListDeckOpenData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Add refuses a key it already holds. With user_level 1, 5, 5 the row at index 2 fails,
        // and the two rows already indexed are dropped with it.
        if (!dicData.Add(rows[i].user_level, &rows[i])) {
            parser.FailRow(
                i, "user_level " + TableParser::KeyText(rows[i].user_level) + " repeats an earlier row");
            rootData = RootDeckOpenData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
