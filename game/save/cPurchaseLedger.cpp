/*
 * Writes the granted transaction ids as one JSON array and reads them back. The reader fills a
 * local list first, so a single overlong id or an oversized array refuses the body and leaves the
 * target unchanged.
 */
#include "save/cPurchaseLedger.h"

#include <nlohmann/json.hpp>

SaveJson::Json cPurchaseLedger::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["listTransaction"] = listTransaction;
    return j;
}

bool cPurchaseLedger::FromJson(const SaveJson::Json& j, cPurchaseLedger& out) {
    if (!j.is_object()) return false;
    auto it = j.find("listTransaction");
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array() || it->size() > kLimit) return false;
    std::vector<std::string> list;
    for (const auto& e : *it) {
        if (!e.is_string() || !FitsId(e.get_ref<const std::string&>())) return false;
        list.push_back(e.get<std::string>());
    }
    out.listTransaction = std::move(list);
    return true;
}
