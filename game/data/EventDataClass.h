#pragma once
#include <cstdint>
#include <string>

#include "data/TableParser.h"

// A row of "event_code". The saved event record keeps a copy of it per code.
struct EventDataClass {
    int32_t NUMBER = 0;
    std::string code;
    // The reward: the first of these five that is not -1.
    int32_t gold = 0;
    int32_t cash = 0;
    int32_t silverbox = 0;
    int32_t goldbox = 0;
    int32_t rainbowbox = 0;
    int32_t unlock_id = 0;
    int32_t character_id = 0;
    int32_t character = 0;

    bool Read(TableParser& p);
    nlohmann::json ToJson() const;
};
