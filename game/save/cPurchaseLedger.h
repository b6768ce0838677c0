#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "save/SaveJson.h"

// The purchase transactions already granted (key "PurchaseLedger"), oldest first. A transaction the store
// delivers again (after a kill before its acknowledgement, or at the next start) is found here and never
// granted twice. Only the newest kLimit are kept: the store redelivers only what is not yet acknowledged,
// which is a handful at most.
class cPurchaseLedger {
  public:
    static constexpr size_t kLimit = 200;
    static constexpr size_t kIdLimit = 128;

    std::vector<std::string> listTransaction;

    // The one limit of the writer and the reader: an id past it would make the whole record unreadable.
    static bool FitsId(const std::string& id) { return id.size() <= kIdLimit; }

    bool Contains(const std::string& id) const {
        return std::find(listTransaction.begin(), listTransaction.end(), id) != listTransaction.end();
    }
    // False (nothing added) for an id the reader would refuse.
    bool Add(const std::string& id) {
        if (!FitsId(id)) return false;
        if (Contains(id)) return true;
        listTransaction.push_back(id);
        if (listTransaction.size() > kLimit)
            listTransaction.erase(
                listTransaction.begin(),
                listTransaction.begin() + static_cast<std::ptrdiff_t>(listTransaction.size() - kLimit));
        return true;
    }

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cPurchaseLedger& out);
};
