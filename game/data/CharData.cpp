/*
 * Reads the skill table into rows in file order and an index by char_id. LoadData fetches and
 * deciphers the text, ReadJson parses it into a local root first, and the members receive rows
 * only once the whole text has parsed.
 */
#include "data/CharData.h"

bool CharSkillData::Read(TableParser& p) {
    return p.Int("char_id", char_id) && p.Text("Char_name", Char_name) && p.Text("skill_text", skill_text) &&
           p.Int("cooldown", cooldown) && p.Text("grade", grade);
}

bool RootCharSkillData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "CharSkillDataClass", "ListCharSkillData", CharSkillDataClass.ListCharSkillData);
}

bool CharData::LoadData() {
    return LoadTable("char_skill");
}

bool CharData::ReadJson(std::string_view json) {
    ClearError();
    rootCharSkillData = RootCharSkillData{};
    dicCharSkillData.Clear();
    TableParser parser("char_skill");
    auto root = GetInfo<RootCharSkillData>(json, parser);
    if (!root) return Failed(parser.error());
    rootCharSkillData = std::move(*root);
    const auto& rows = rootCharSkillData.CharSkillDataClass.ListCharSkillData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The test is on Char_name while the key is char_id, so placeholders may share a char_id
        // with each other or with a real row.
        if (rows[i].Char_name == "dummy") continue;
        if (!dicCharSkillData.Add(rows[i].char_id, &rows[i])) {
            parser.FailRow(i, "char_id " + TableParser::KeyText(rows[i].char_id) + " repeats an earlier row");
            rootCharSkillData = RootCharSkillData{};
            // Rows indexed before the repeat go as well, so a failed table never looks like a
            // short one.
            dicCharSkillData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
