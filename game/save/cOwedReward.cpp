/*
 * Takes owed items off the list as they are handed out, and writes and reads the list as JSON by
 * hand. The reader collects the entries in a local list, so a refused body leaves the target
 * unchanged.
 */
#include "save/cOwedReward.h"

#include <nlohmann/json.hpp>

void cOwedReward::TakeOne(const std::string& name, bool box) {
    for (auto it = listItem.begin(); it != listItem.end(); ++it) {
        if (it->strItemName != name) continue;
        // A box entry of 3 becomes 2 and keeps its place; a last box, or an item that is not a
        // box, loses its whole entry.
        if (box && it->nItemCount > 1) {
            --it->nItemCount;
            return;
        }
        listItem.erase(it);
        return;
    }
}

SaveJson::Json cOwedReward::ToJson() const {
    SaveJson::Json list = SaveJson::Json::array();
    for (const Item& i : listItem)
        list.push_back({{"strItemName", i.strItemName}, {"nItemCount", i.nItemCount}});
    SaveJson::Json j = SaveJson::Json::object();
    j["listItem"] = std::move(list);
    return j;
}

bool cOwedReward::FromJson(const SaveJson::Json& j, cOwedReward& out) {
    if (!j.is_object()) return false;
    auto it = j.find("listItem");
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array() || it->size() > kLimit) return false;
    std::vector<Item> list;
    for (const auto& e : *it) {
        if (!e.is_object()) return false;
        auto name = e.find("strItemName");
        auto count = e.find("nItemCount");
        if (name == e.end() || !name->is_string() || name->get_ref<const std::string&>().size() > 64)
            return false;
        if (count == e.end() || !count->is_number_integer()) return false;
        const int64_t n = count->get<int64_t>();
        // Checked while still 64 bits wide, so the cast below cannot cut the number.
        if (n < 0 || n > 1'000'000'000) return false;
        list.push_back({name->get<std::string>(), static_cast<int32_t>(n)});
    }
    out.listItem = std::move(list);
    return true;
}
