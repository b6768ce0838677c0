/*
 * Sets the panel's title by language and handles its buttons: GoMain opens the quit question,
 * CloseButton leaves closing to UIMgr.
 */
#include "play/PlayOptionCtrl.h"

#include "common/LanguageMgr.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void PlayOptionCtrl::OnEnable() {
    LanguageMgr::Instance()->EnableObject(objTitleEn, objTitleKo);
}

void PlayOptionCtrl::GoMain() {
    if (objYesNoPopUp) objYesNoPopUp->SetActive(true);
}

void PlayOptionCtrl::CloseButton() {
    if (UIMgr* ui = GameMgr::Instance()->UIMgr()) ui->CloseSetting();
}
