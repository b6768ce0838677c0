/*
 * On each enabling, writes the saved language's own name; other codes leave the label unchanged.
 */
#include "common/LanguageButtonCtrl.h"

#include "save/UserData.h"

void LanguageButtonCtrl::OnEnable() {
    if (!uiLabelLang) return;
    std::string code = UserData::Language();
    if (code == "KOR")
        uiLabelLang->set_text("한국어");
    else if (code == "ENG")
        uiLabelLang->set_text("English");
}
