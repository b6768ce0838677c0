#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "rewards/RewardScrollItem.h"

// The preview of the next reward to come in a reward-list pop-up: the items of one table row laid out as a
// row lays them out. UserNextReward and TotalNextReward name the two tables.
class NextReward : public eng::Component {
  public:
    eng::Ref<eng::GameObject> PosReward_1, PosReward_2, PosReward_3, Pos2_Reward_1, Pos2_Reward_2;
    eng::Prefab objBoxItem, objGoldItem, objCashItem;
    std::string strRainbowBox = RewardScrollItem::strRainbowBox;
    std::string strGoldBox = RewardScrollItem::strGoldBox;
    std::string strSilverBox = RewardScrollItem::strSilverBox;

    // The items on the anchors now, in hand-out order.
    const std::vector<RewardScrollItem::stReward>& items() const { return items_; }

  protected:
    void Show(const RewardCounts& counts);

  private:
    std::vector<RewardScrollItem::stReward> items_;
};
