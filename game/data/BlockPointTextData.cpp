/*
 * Parses the table into rows and indexes them by blocknum. Loading runs from LoadData through the
 * base's deciphering to ReadJson, where the result is all or nothing: a bad field or a repeated
 * blocknum ends with no rows and an error.
 */
#include "data/BlockPointTextData.h"

bool PointTextDataClass::Read(TableParser& p) {
    return p.Int("blocknum", blocknum) && p.Text("text", text) && p.Text("soundfile", soundfile) &&
           p.Int("blockgold", blockgold);
}

bool RootPointTextData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "PointTextClass", "ListPointTextData", PointTextClass.ListPointTextData);
}

bool BlockPointTextData::LoadData() {
    return LoadTable("point_block_text");
}

bool BlockPointTextData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootPointTextData{};
    dicData.Clear();
    TableParser parser("point_block_text");
    auto root = GetInfo<RootPointTextData>(json, parser);
    if (!root) return Failed(parser.error());
    // The rows move into rootData before the loop because the index is given the addresses of the
    // rows held there, not of the local ones.
    rootData = std::move(*root);
    const auto& rows = rootData.PointTextClass.ListPointTextData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // With blocknum 5, 10, 5 the third Add fails, and the two rows already indexed are dropped
        // too.
        if (!dicData.Add(rows[i].blocknum, &rows[i])) {
            parser.FailRow(i,
                           "blocknum " + TableParser::KeyText(rows[i].blocknum) + " repeats an earlier row");
            rootData = RootPointTextData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
