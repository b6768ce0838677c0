#pragma once

namespace eng {
class GameObject;
}
class RewardHost;
class Main;

// The reward lists of the main screen (and, later, the mode list): the two pop-ups with their rows and
// previews, the prize pop-up that opens a row's boxes, and the row and item templates.
namespace RewardListBuilder {

void RegisterTemplates();
// The prize pop-up ("Reward_NotIngame" opens a box held by its PrizeMainRewardCtrl) into host->objPrizePopUp.
void BuildPrizePopUp(eng::GameObject* root, RewardHost* host, int depth);
// The total-score list ("TotalRewardPopUp"); `stage` is set in the mode list.
eng::GameObject* BuildTotalPopUp(eng::GameObject* root, RewardHost* host, bool stage, int depth);
// The player-level list ("UserRewardPopUp") and the total-score list and prize pop-up of the main screen.
void BuildMain(eng::GameObject* root, Main* main, int depth);

}  // namespace RewardListBuilder
