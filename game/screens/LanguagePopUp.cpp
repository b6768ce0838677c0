/*
 * Marks the stored language's button at each opening and passes a different choice to the yes/no
 * question, which makes the change itself.
 */
#include "screens/LanguagePopUp.h"

#include "common/LanguageMgr.h"
#include "engine/ui/UISprite.h"
#include "save/UserData.h"
#include "screens/LangYesNoCtrl.h"

namespace {
void Mark(eng::GameObject* button, const char* sprite) {
    if (!button) return;
    if (auto* s = button->GetComponent<eng::UISprite>()) s->set_spriteName(sprite);
}
}  // namespace

void LanguagePopUp::OnEnable() {
    // Both marks are reset first, as a sprite set at an earlier opening stays. A code that is
    // neither language leaves both unmarked.
    Mark(objKorean, "option_language");
    Mark(objEnglish, "option_language");
    const std::string code = UserData::Language();
    if (code == LanguageMgr::Instance()->strKorean)
        Mark(objKorean, "option_language_select");
    else if (code == LanguageMgr::Instance()->strEnglish)
        Mark(objEnglish, "option_language_select");
}

void LanguagePopUp::ClickKorean() {
    Choose(LanguageMgr::Instance()->strKorean);
}

void LanguagePopUp::ClickEnglish() {
    Choose(LanguageMgr::Instance()->strEnglish);
}

void LanguagePopUp::Choose(const std::string& code) {
    if (code == UserData::Language() || !objYesNoPopUp) return;
    objYesNoPopUp->SetActive(true);
    // Setting the code after the question is enabled is in time: only its yes button reads it.
    if (auto* question = objYesNoPopUp->GetComponent<LangYesNoCtrl>()) question->strLang = code;
}

void LanguagePopUp::Close() {
    gameObject()->SetActive(false);
}
