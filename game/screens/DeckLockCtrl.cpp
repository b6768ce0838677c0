/*
 * Writes the lock caption on each enabling, in the language then set.
 */
#include "screens/DeckLockCtrl.h"

#include "common/LanguageMgr.h"

void DeckLockCtrl::OnEnable() {
    if (Label)
        LanguageMgr::Instance()->GetLanguage("Store_Status_Label_Achieve", Label,
                                             LanguageMgr::typeFont::typeFontNomal);
}
