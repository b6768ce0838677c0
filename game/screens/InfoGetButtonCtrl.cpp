/*
 * Shows one of six word pictures on the store button, chosen by the pop-up's grade and the
 * language. The pop-up must have its character before initButton runs, since the grade is read
 * from it.
 */
#include "screens/InfoGetButtonCtrl.h"

#include "common/LanguageMgr.h"
#include "screens/InfoPopUpBase.h"

void InfoGetButtonCtrl::initButton() {
    if (!infoBase) return;
    // Clears the pictures first, so that a repeated call with another grade leaves no earlier one
    // showing.
    for (auto* g :
         {objEnGor.get(), objKoGor.get(), objEnSav.get(), objKoSav.get(), objEnTas.get(), objKoTas.get()})
        if (g) g->SetActive(false);
    auto* lang = LanguageMgr::Instance();
    switch (infoBase->grade()) {
        case InfoPopUpBase::Grade::Gorgeous:
            lang->EnableObject(objEnGor.get(), objKoGor.get());
            break;
        case InfoPopUpBase::Grade::Savory:
            lang->EnableObject(objEnSav.get(), objKoSav.get());
            break;
        case InfoPopUpBase::Grade::Tasty:
            lang->EnableObject(objEnTas.get(), objKoTas.get());
            break;
    }
}
