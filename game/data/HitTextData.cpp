/*
 * Loads the "Hit_text" table and indexes its rows by hitnum, clearing the old contents first so
 * that a failure leaves nothing behind.
 */
#include "data/HitTextData.h"

bool HitTextDataClass::Read(TableParser& p) {
    return p.Int("hitnum", hitnum) && p.Text("text", text);
}

bool RootHitTextData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "HitTextClass", "ListHitTextData", HitTextClass.ListHitTextData);
}

bool HitTextData::LoadData() {
    return LoadTable("Hit_text");
}

bool HitTextData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootHitTextData{};
    dicData.Clear();
    TableParser parser("Hit_text");
    auto root = GetInfo<RootHitTextData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.HitTextClass.ListHitTextData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Two texts for one hitnum would make the lookup ambiguous, so the second fails the load:
        // hitnum 10, 20, 10 stops at index 2.
        if (!dicData.Add(rows[i].hitnum, &rows[i])) {
            parser.FailRow(i, "hitnum " + TableParser::KeyText(rows[i].hitnum) + " repeats an earlier row");
            rootData = RootHitTextData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
