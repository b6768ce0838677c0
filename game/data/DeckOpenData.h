#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataBase.h"
#include "data/TableDict.h"

struct DeckOpenDataClass {
    int32_t user_level = 0;
    int32_t deck = 0;
    bool Read(TableParser& p);
};
struct DeckOpenClass {
    std::vector<DeckOpenDataClass> ListDeckOpenData;
};
struct RootDeckOpenData {
    ::DeckOpenClass DeckOpenClass;
    bool Read(TableParser& p, const nlohmann::json& j);
};

// "DeckOpen": the player levels at which deck slots open.
class DeckOpenData : public DataBase {
  public:
    RootDeckOpenData rootData;
    TableDict<int32_t, DeckOpenDataClass> dicData;

    bool LoadData() override;
    bool ReadJson(std::string_view json) override;
};
