#include "screens/LangYesNoCtrl.h"

#include "common/LanguageMgr.h"
#include "engine/core/SceneManager.h"

void LangYesNoCtrl::OnEnable() {
    LanguageMgr* lm = LanguageMgr::Instance();
    // Asked in the saved language, of the other one.
    lm->GetLanguage("Option_LanguageQuestion", LabelQuestion.get(), LanguageMgr::typeFont::typeFontNomal);
    lm->EnableObject(objYes_En, objYes_Ko);
    lm->EnableObject(objNo_En, objNo_Ko);
}

void LangYesNoCtrl::YesBtn() {
    if (!strLang) return;
    LanguageMgr* lm = LanguageMgr::Instance();
    lm->SetLanguage(*strLang);
    lm->bLanguageChange = true;
    eng::SceneManager::LoadScene("Login");
    // Both survive scene loads; "Login" makes them anew. The destroy is the deferred one: it runs at the end
    // of this frame, before the load, so "Login" finds no tables' keeper and makes one with its readers.
    // Nothing may ask for the keeper from here on: asking would make an empty one that "Login" then keeps.
    for (const char* kept : {"DataMgr", "AudioController"})
        if (eng::GameObject* go = eng::GameObject::Find(kept)) eng::Destroy(go);
}

void LangYesNoCtrl::NoBtn() {
    gameObject()->SetActive(false);
}
