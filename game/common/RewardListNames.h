#pragma once
#include <string_view>

// Names of the reward lists (on the main screen and the mode list): their builder names them and every
// lookup finds them by these.
namespace RewardListNames {
// The player-level list and the total-score list.
inline constexpr std::string_view kUserRewardPopUp = "UserRewardPopUp";
inline constexpr std::string_view kTotalRewardPopUp = "TotalRewardPopUp";
// A row's turn number, on its badge.
inline constexpr std::string_view kTurnLabel = "TurnLabel";
// A row's reward item: its picture, the sign and the count.
inline constexpr std::string_view kItemImage = "Image";
inline constexpr std::string_view kItemTimes = "X_Label";
inline constexpr std::string_view kItemCount = "Count";
}  // namespace RewardListNames
