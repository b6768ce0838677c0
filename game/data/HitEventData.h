/*
 * Declares the "Hit_event" row with its seven event columns and the reader that indexes the rows
 * by turn.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"

struct HitEventDataClass {
    TABLE_COLUMNS(HitEventDataClass, (int32_t, turn), (int32_t, Hits_event1), (int32_t, Hits_event2),
                  (int32_t, Hits_event3), (int32_t, Hits_event4), (int32_t, Hits_event5),
                  (int32_t, Hits_event6), (int32_t, Hits_event7))
};
struct HitEventClass {
    std::vector<HitEventDataClass> ListHitEventData;
};
// Writing the type with :: avoids a clash with the member of the same name.
struct RootHitEventData {
    ::HitEventClass HitEventClass;
};

// "Hit_event": hit counts that play an effect at a turn.
class HitEventData : public DataBase {
  public:
    // dicData is filled from the rows in this list, so the two have to be replaced together.
    RootHitEventData rootData;
    TableDict<int32_t, HitEventDataClass> dicData;

    HitEventData() : DataBase("Hit_event") {}
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "HitEventClass", "ListHitEventData", rootData,
                         rootData.HitEventClass.ListHitEventData, dicData, &HitEventDataClass::turn);
    }
};
