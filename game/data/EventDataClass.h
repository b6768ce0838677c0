#pragma once
#include <cstdint>
#include <string>

#include "data/TableRow.h"

// A row of "event_code". The saved event record keeps a copy of it per code. The reward is the first of
// gold, cash, silverbox, goldbox and rainbowbox that is not -1.
struct EventDataClass {
    TABLE_COLUMNS(EventDataClass, (int32_t, NUMBER), (std::string, code), (int32_t, gold), (int32_t, cash),
                  (int32_t, silverbox), (int32_t, goldbox), (int32_t, rainbowbox), (int32_t, unlock_id),
                  (int32_t, character_id), (int32_t, character))
};
