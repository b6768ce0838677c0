/*
 * Reads an "event_code" row from the table's columns and writes it back as JSON, under the same
 * ten names in both directions.
 */
#include "data/EventDataClass.h"

// The && chain stops at the first column that fails, leaving the later fields as they were.
bool EventDataClass::Read(TableParser& p) {
    return p.Int("NUMBER", NUMBER) && p.Text("code", code) && p.Int("gold", gold) && p.Int("cash", cash) &&
           p.Int("silverbox", silverbox) && p.Int("goldbox", goldbox) && p.Int("rainbowbox", rainbowbox) &&
           p.Int("unlock_id", unlock_id) && p.Int("character_id", character_id) &&
           p.Int("character", character);
}

// Each inner pair starts with a string, so nlohmann::json builds an object from the list, not an
// array.
nlohmann::json EventDataClass::ToJson() const {
    return nlohmann::json{{"NUMBER", NUMBER},
                          {"code", code},
                          {"gold", gold},
                          {"cash", cash},
                          {"silverbox", silverbox},
                          {"goldbox", goldbox},
                          {"rainbowbox", rainbowbox},
                          {"unlock_id", unlock_id},
                          {"character_id", character_id},
                          {"character", character}};
}
