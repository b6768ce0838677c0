/*
 * Reads the "friend_code" table and indexes it by num, the one column that has to be unique in
 * this step.
 */
#include "data/FriendData.h"

bool FriendCodeDataClass::Read(TableParser& p) {
    return p.Int("num", num) && p.Text("idcode", idcode);
}

bool RootFriendData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "FriendCodeClass", "ListFriendCodeData", FriendCodeClass.ListFriendCodeData);
}

bool FriendData::LoadData() {
    return LoadTable("friend_code");
}

bool FriendData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootFriendData{};
    dicData.Clear();
    TableParser parser("friend_code");
    auto root = GetInfo<RootFriendData>(json, parser);
    // A parse failure returns with both containers already empty, since they were cleared above.
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.FriendCodeClass.ListFriendCodeData;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!dicData.Add(rows[i].num, &rows[i])) {
            parser.FailRow(i, "num " + TableParser::KeyText(rows[i].num) + " repeats an earlier row");
            // Emptying the list as well as the index keeps code that walks the rows from seeing a
            // table that was rejected.
            rootData = RootFriendData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
