/*
 * Passes the game scene's reads and writes of saved values on to UserData, and charges for the
 * chosen start turn.
 */
#include "play/PlaySave.h"

#include "engine/core/Debug.h"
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
    const int64_t price = u->GetStageGold(UserData::StartStageTurnIDX());
    // SetCoin gets a signed change here: a price of 100 passes -100.
    u->SetCoin(-price);
    eng::Debug::Write(eng::LogLevel::Info, "Pay start turn: coins -" + std::to_string(price));
}
void SaveData() {
    UserData::Instance()->SaveData();
}

}  // namespace PlaySave
