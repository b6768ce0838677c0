#include "save/cPurchaseLedger.h"

#include <nlohmann/json.hpp>

namespace {

bool ReadIds(const SaveJson::Json& j, const char* key, size_t limit, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array() || it->size() > limit) return false;
    std::vector<std::string> list;
    for (const auto& e : *it) {
        if (!e.is_string() || !cPurchaseLedger::FitsId(e.get_ref<const std::string&>())) return false;
        list.push_back(e.get<std::string>());
    }
    out = std::move(list);
    return true;
}

}  // namespace

SaveJson::Json cPurchaseLedger::ToJson() const {
    SaveJson::Json j = SaveJson::Json::object();
    j["listTransaction"] = listTransaction;
    // Left out while empty: a ledger without achievements reads and writes as it always has.
    if (!listAchievement.empty()) j["listAchievement"] = listAchievement;
    return j;
}

bool cPurchaseLedger::FromJson(const SaveJson::Json& j, cPurchaseLedger& out) {
    if (!j.is_object()) return false;
    cPurchaseLedger read;
    if (!ReadIds(j, "listTransaction", kLimit, read.listTransaction) ||
        !ReadIds(j, "listAchievement", kAchievementLimit, read.listAchievement))
        return false;
    out = std::move(read);
    return true;
}
