#include "save/SavedRows.h"

#include <nlohmann/json.hpp>

namespace {

using Json = SaveJson::Json;

template <class Row>
Json RowToJson(const Row& r) {
    Json j = Json::object();
    Row::Columns([&](const char* name, auto column) {
        j[name] = r.*column;
        return true;
    });
    return j;
}

template <class Row>
bool RowFromJson(const Json& j, Row& out) {
    if (!j.is_object()) return false;
    Row r{};
    if (!Row::Columns([&](const char* name, auto column) { return SaveJson::Read(j, name, r.*column); }))
        return false;
    out = std::move(r);
    return true;
}

}  // namespace

Json SavedRows::ToJson(const CharInfoDataClass& r) {
    return RowToJson(r);
}

bool SavedRows::FromJson(const Json& j, CharInfoDataClass& out) {
    return RowFromJson(j, out);
}

Json SavedRows::ToJson(const EventDataClass& r) {
    return RowToJson(r);
}

bool SavedRows::FromJson(const Json& j, EventDataClass& out) {
    return RowFromJson(j, out);
}
