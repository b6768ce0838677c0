/*
 * Loads the text table and indexes its rows by ID, each row carrying one text per language column.
 * ReadJson starts from empty members, fills them from the parsed text and empties them again if an
 * ID repeats, so callers see the full table or none.
 */
#include "data/CharInfoLanguageData.h"

bool CharInfoLangDataClass::Read(TableParser& p) {
    // All six columns must read well: one language column that fails rejects the row, and with it
    // the table.
    return p.Text("ID", ID) && p.Text("EN", EN) && p.Text("KO", KO) && p.Text("JP", JP) && p.Text("CG", CG) &&
           p.Text("CB", CB);
}

bool RootCharInfoLangData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "CharInfoLangClass", "ListCharInfoLangData", CharInfoLangClass.ListCharInfoLangData);
}

bool CharInfoLanguageData::LoadData() {
    return LoadTable("char_Info_language");
}

bool CharInfoLanguageData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootCharInfoLangData{};
    dicData.Clear();
    TableParser parser("char_Info_language");
    auto root = GetInfo<RootCharInfoLangData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.CharInfoLangClass.ListCharInfoLangData;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!dicData.Add(rows[i].ID, &rows[i])) {
            // KeyText and the row index go into the message while the row still exists; the next
            // line destroys it.
            parser.FailRow(i, "ID " + TableParser::KeyText(rows[i].ID) + " repeats an earlier row");
            rootData = RootCharInfoLangData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
