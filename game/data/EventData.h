#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/EventDataClass.h"
#include "data/TableDict.h"

struct EventClass {
    std::vector<EventDataClass> ListEventData;
};
struct RootEventClass {
    ::EventClass EventClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "event_code": the event codes and their rewards.
class EventData : public DataBase {
  public:
    RootEventClass rootData;
    TableDict<int32_t, EventDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
