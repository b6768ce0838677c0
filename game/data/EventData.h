/*
 * Holds the "event_code" rows as a list in rootData and by NUMBER in dicData, both passed to one
 * ReadKeyed call.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/EventDataClass.h"

struct EventClass {
    std::vector<EventDataClass> ListEventData;
};
struct RootEventClass {
    ::EventClass EventClass;
};

// "event_code": the event codes and their rewards.
class EventData : public DataBase {
  public:
    RootEventClass rootData;
    TableDict<int32_t, EventDataClass> dicData;

    EventData() : DataBase("event_code") {}
    // The key is NUMBER, so finding a row by its code means walking ListEventData.
    bool ReadJson(std::string_view json) override {
        return ReadKeyed(json, "EventClass", "ListEventData", rootData, rootData.EventClass.ListEventData,
                         dicData, &EventDataClass::NUMBER);
    }
};
