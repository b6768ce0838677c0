/*
 * Asks LanguageMgr to fill the five menu labels in its normal font whenever the tab is enabled, so
 * the texts are requested afresh at each showing.
 */
#include "screens/TabSettingCtrl.h"

#include "common/LanguageMgr.h"

void TabSettingCtrl::OnEnable() {
    LanguageMgr* lm = LanguageMgr::Instance();
    constexpr auto normal = LanguageMgr::typeFont::typeFontNomal;
    lm->GetLanguage("Option_MenuText1", LabelRecommend, normal);
    lm->GetLanguage("Option_MenuText2", LabelFacebook, normal);
    lm->GetLanguage("Option_MenuText3", LabelEventCode, normal);
    lm->GetLanguage("Option_MenuText4", LabelTutorial, normal);
    lm->GetLanguage("Option_MenuText5", LabelCredits, normal);
}
