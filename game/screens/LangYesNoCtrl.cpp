#include "screens/LangYesNoCtrl.h"

#include "common/LanguageMgr.h"
#include "engine/core/SceneManager.h"
#include "save/UserData.h"

void LangYesNoCtrl::OnEnable() {
    LanguageMgr* lm = LanguageMgr::Instance();
    const std::string code = UserData::Language();
    if (LabelQuestion) {
        if (code == lm->strKorean)
            LabelQuestion->set_text("정말 영어로 변경하시겠습니까?");
        else if (code == lm->strEnglish)
            LabelQuestion->set_text("Do you really want to change korean?");
    }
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
