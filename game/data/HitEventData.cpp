/*
 * Reads the "Hit_event" table, in which a row holds a turn and seven hit counts, and indexes the
 * rows by turn. A table is taken whole or not at all.
 */
#include "data/HitEventData.h"

// All eight columns must read as integers: && ends the row at the first that fails, and ReadJson
// later takes the reason from the parser.
bool HitEventDataClass::Read(TableParser& p) {
    return p.Int("turn", turn) && p.Int("Hits_event1", Hits_event1) && p.Int("Hits_event2", Hits_event2) &&
           p.Int("Hits_event3", Hits_event3) && p.Int("Hits_event4", Hits_event4) &&
           p.Int("Hits_event5", Hits_event5) && p.Int("Hits_event6", Hits_event6) &&
           p.Int("Hits_event7", Hits_event7);
}

bool RootHitEventData::Read(TableParser& p, const nlohmann::json& j) {
    return p.ReadList(j, "HitEventClass", "ListHitEventData", HitEventClass.ListHitEventData);
}

bool HitEventData::LoadData() {
    return LoadTable("Hit_event");
}

bool HitEventData::ReadJson(std::string_view json) {
    ClearError();
    rootData = RootHitEventData{};
    dicData.Clear();
    TableParser parser("Hit_event");
    auto root = GetInfo<RootHitEventData>(json, parser);
    if (!root) return Failed(parser.error());
    rootData = std::move(*root);
    const auto& rows = rootData.HitEventClass.ListHitEventData;
    // With no rows the loop does nothing and the load succeeds.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!dicData.Add(rows[i].turn, &rows[i])) {
            parser.FailRow(i, "turn " + TableParser::KeyText(rows[i].turn) + " repeats an earlier row");
            rootData = RootHitEventData{};
            dicData.Clear();
            return Failed(parser.error());
        }
    }
    return true;
}
