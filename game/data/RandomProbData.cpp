/*
 * Reads the reward box table and indexes it by box name. LoadData names the table to LoadTable;
 * ReadJson parses the text, moves the rows into rootData and adds each under its Box text. A parse
 * error or a second row for one box empties rows and index and reports failure, so a caller sees a
 * full table or none.
 */
#include "data/RandomProbData.h"

// Columns are read in this order and the first failure ends the chain, leaving the fields after it
// unread.
bool RadomBoxData::Read(TableParser& p) {
    return p.Text("Box", Box) && p.Int("Reward_Count", Reward_Count) && p.Int("Tasty", Tasty) &&
           p.Int("Savory", Savory) && p.Int("Gorgeous", Gorgeous) && p.Int("Gold", Gold) &&
           p.Int("Goldbox", Goldbox) && p.Int("Cost_Gold", Cost_Gold) && p.Int("Cost_Cash", Cost_Cash) &&
           p.Int("Need_SavoryCount", Need_SavoryCount) && p.Int("Need_GorgeousCount", Need_GorgeousCount);
}

// The two names are the JSON path to the rows: the object "RandomDataClass" and the list inside
// it.
bool RootRandomBoxData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "RandomDataClass", "ListRadomBoxData", RandomDataClass.ListRadomBoxData);
}

bool RandomProbData::LoadData() {
    return LoadTable("randombox_Prob");
}

bool RandomProbData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootRandomBoxData{};
    dicData.Clear();
    TableParser parser("randombox_Prob");
    auto root = GetInfo<RootRandomBoxData>(json, parser);
    if (!root) return Failed(parser.error());
    // The move comes before the loop because dicData is given row addresses, which must belong to
    // rootData and not to the temporary root.
    rootData = std::move(*root);
    const auto& rows = rootData.RandomDataClass.ListRadomBoxData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Add refuses a key that is already present, which is how a repeated box name is noticed.
        if (!dicData.Add(rows[i].Box, &rows[i])) {
            parser.FailRow(i, "Box " + TableParser::KeyText(rows[i].Box) + " repeats an earlier row");
            rootData = RootRandomBoxData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
