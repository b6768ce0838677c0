#include "screens/DeckUnlockCtrl.h"

#include "common/LanguageMgr.h"
#include "screens/MainChar.h"

void DeckUnlockCtrl::Start() {
    LanguageMgr::Instance()->EnableObject(objBtnEn, objBtnKo);
}

void DeckUnlockCtrl::SetMessageLabel(const std::string& text) {
    if (MessageLabel) MessageLabel->set_text(text);
}

void DeckUnlockCtrl::TouchPopUp() {
    // The pop-up goes at the end of the frame: a second touch before then must not announce twice.
    if (touched_) return;
    touched_ = true;
    MainChar* view = mainChar.get();
    eng::Destroy(gameObject());
    if (view) view->ActiveDeckUnlockPopUp();
}
