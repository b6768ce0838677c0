/*
 * Loads the rewards and experience needs keyed by player level. ReadJson parses into a fresh root,
 * moves it into rootData and then indexes the rows in dicData by user_level.
 */
#include "data/UserRewardData.h"

bool UserRewardDataClass::Read(TableParser& p) {
    return p.Int("user_level", user_level) && p.Int("ExpNeed_each", ExpNeed_each) && p.Int("gold", gold) &&
           p.Int("cash", cash) && p.Int("silverbox", silverbox) && p.Int("goldbox", goldbox) &&
           p.Int("rainbowbox", rainbowbox) && p.Int("character_id", character_id);
}

bool RootUserRewardData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "UserRewardClass", "ListUserRewardData", UserRewardClass.ListUserRewardData);
}

bool UserRewardData::LoadData() {
    return LoadTable("user_reward");
}

bool UserRewardData::ReadJson(std::string_view json) {
    ClearError();
    // Cleared ahead of the parse, so after a failure the table is empty instead of stale.
    rootData = RootUserRewardData{};
    dicData.Clear();
    TableParser parser("user_reward");
    auto root = GetInfo<RootUserRewardData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.UserRewardClass.ListUserRewardData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are added by address once they sit in rootData. A level that occurs twice fails the
        // load and drops the rows already indexed.
        if (!dicData.Add(rows[i].user_level, &rows[i])) {
            parser.FailRow(
                i, "user_level " + TableParser::KeyText(rows[i].user_level) + " repeats an earlier row");
            rootData = RootUserRewardData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
