#include "play/PlaySave.h"

#if __has_include("data/UserData.h")
#include "data/UserData.h"
#define PLAY_HAS_USERDATA 1
#endif

namespace PlaySave {

#ifdef PLAY_HAS_USERDATA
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
#else
std::string StartStage() {
    return "Sugar";
}
std::string StartStageTurn() {
    return "1";
}
std::string StartStageBestLevel() {
    return "0";
}
bool TutorialDone() {
    return true;
}
void UseTurnGold() {}
void SaveData() {}
#endif

}  // namespace PlaySave
