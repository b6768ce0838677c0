#pragma once
#include <string>

// The saved values the game scene reads and writes.
namespace PlaySave {
std::string StartStage();
std::string StartStageTurn();
std::string StartStageBestLevel();
bool TutorialDone();
// Takes the chosen start turn's price from the coins.
void UseTurnGold();
void SaveData();
}  // namespace PlaySave
