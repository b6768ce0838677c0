/*
 * Fills rootData from the "event_code" table and then indexes its rows by NUMBER, not by code.
 */
#include "data/EventData.h"

bool RootEventClass::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "EventClass", "ListEventData", EventClass.ListEventData);
}

bool EventData::LoadData() {
    return LoadTable("event_code");
}

bool EventData::ReadJson(std::string_view json) {
    ClearError();
    // Old rows go before parsing starts, so a failed reload cannot leave the previous table in
    // use.
    rootData = RootEventClass{};
    dicData.Clear();
    TableParser parser("event_code");
    auto root = GetInfo<RootEventClass>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.EventClass.ListEventData;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A repeated NUMBER discards the whole table, including the rows before it.
        if (!dicData.Add(rows[i].NUMBER, &rows[i])) {
            parser.FailRow(i, "NUMBER " + TableParser::KeyText(rows[i].NUMBER) + " repeats an earlier row");
            rootData = RootEventClass{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
