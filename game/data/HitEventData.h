#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct HitEventDataClass {
    int32_t turn = 0;
    int32_t Hits_event1 = 0;
    int32_t Hits_event2 = 0;
    int32_t Hits_event3 = 0;
    int32_t Hits_event4 = 0;
    int32_t Hits_event5 = 0;
    int32_t Hits_event6 = 0;
    int32_t Hits_event7 = 0;
    bool Read(TableParser& p);
};
struct HitEventClass {
    std::vector<HitEventDataClass> ListHitEventData;
};
struct RootHitEventData {
    ::HitEventClass HitEventClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "Hit_event": hit counts that play an effect at a turn.
class HitEventData : public DataBase {
  public:
    RootHitEventData rootData;
    TableDict<int32_t, HitEventDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
