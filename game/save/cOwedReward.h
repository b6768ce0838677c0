#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "save/SaveJson.h"

// The reward-list items claimed but not handed out yet (key "OwedReward"), in hand-out order. A claim
// stores its row's items here in the write that records the claim; each hand-out step takes its item off
// in the write that credits it. Items a kill or a scene change left here come out when the main screen
// opens next. A body or store without it owes nothing.
class cOwedReward {
  public:
    struct Item {
        std::string strItemName;
        int32_t nItemCount = 0;
    };
    static constexpr size_t kLimit = 500;

    std::vector<Item> listItem;

    bool empty() const { return listItem.empty(); }
    // Takes one box (or the whole amount) off the first item of that name.
    void TakeOne(const std::string& name, bool box);

    SaveJson::Json ToJson() const;
    static bool FromJson(const SaveJson::Json& j, cOwedReward& out);
};
