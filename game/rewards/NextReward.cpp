/*
 * Replaces the items on the five anchors with those of the given counts, using the same MakeItems
 * and Layout as the reward rows.
 */
#include "rewards/NextReward.h"

#include "engine/core/Transform.h"

void NextReward::Show(const RewardCounts& counts) {
    for (auto* anchor : {PosReward_1.get(), PosReward_2.get(), PosReward_3.get(), Pos2_Reward_1.get(),
                         Pos2_Reward_2.get()}) {
        if (!anchor) continue;
        // Detaching the child first lowers childCount at once, so the loop moves on to the next
        // child and ends.
        while (anchor->transform()->childCount() > 0) {
            eng::GameObject* child = anchor->transform()->GetChild(0)->gameObject();
            child->transform()->SetParent(nullptr, true);
            eng::DestroyImmediate(child);
        }
    }
    items_ = RewardScrollItem::MakeItems(counts, objBoxItem, objGoldItem, objCashItem, nullptr, gameObject());
    // Each "Image" keeps its template's atlas.
    RewardScrollItem::Layout(items_, {PosReward_1.get(), PosReward_2.get(), PosReward_3.get(),
                                      Pos2_Reward_1.get(), Pos2_Reward_2.get()});
}
