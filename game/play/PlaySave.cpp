#include "play/PlaySave.h"

#include "save/UserData.h"

namespace PlaySave {

std::string StartStage() {
    return UserData::StartStage();
}
std::string StartStageTurn() {
    return UserData::StartStageTurn();
}
std::string StartStageBestLevel() {
    return UserData::StartStageBestLevel();
}
bool TutorialDone() {
    return UserData::Tutorial().isTutorial();
}
void UseTurnGold() {
    UserData* u = UserData::Instance();
    u->SetCoin(-static_cast<int64_t>(u->GetStageGold(UserData::StartStageTurnIDX())));
}
void SaveData() {
    UserData::Instance()->SaveData();
}

}  // namespace PlaySave
