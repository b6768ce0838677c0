/*
 * Picks the English or Korean object each time the control is enabled.
 */
#include "play/SelectButtonCtrl.h"

#include "common/LanguageMgr.h"

void SelectButtonCtrl::OnEnable() {
    LanguageMgr::Instance()->EnableObject(objEn, objKo);
}
