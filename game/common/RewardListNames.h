#pragma once
#include <string_view>

// Names of the reward lists (on the main screen and the mode list): their builder names them and every
// lookup finds them by these.
namespace RewardListNames {
// The player-level list and the total-score list.
inline constexpr std::string_view kUserRewardPopUp = "UserRewardPopUp";
inline constexpr std::string_view kTotalRewardPopUp = "TotalRewardPopUp";
}  // namespace RewardListNames
