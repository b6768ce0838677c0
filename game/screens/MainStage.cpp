/*
 * Shows the chosen mode's name and best turn, storing the sugar mode first if none was chosen, so
 * that later readers of StartStage find a mode too.
 */
#include "screens/MainStage.h"

#include "common/LanguageMgr.h"
#include "save/UserData.h"

std::string MainStage::StageNameKey(const std::string& mode) {
    if (mode == UserData::strStagePipe || mode == UserData::strStageSugar ||
        mode == UserData::strStageArrow || mode == UserData::strStageWafer)
        return "StageName_" + mode;
    return {};
}

void MainStage::initStage() {
    if (UserData::StartStage().empty()) UserData::set_StartStage(UserData::strStageSugar);
    // An unknown mode gives an empty key, and the name label then keeps its text.
    std::string key = StageNameKey(UserData::StartStage());
    if (StageName && !key.empty())
        LanguageMgr::Instance()->GetLanguage(key, StageName, LanguageMgr::typeFont::typeFontBold);
    if (StageBestScore) StageBestScore->set_text(UserData::StartStageBestLevel());
}
