/*
 * Requests the button captions in the bold font on enabling, and routes the topic buttons through
 * one helper that raises the touch blocker and then the topic's first page.
 */
#include "screens/TabTutoCtrl.h"

#include "common/LanguageMgr.h"

void TabTutoCtrl::OnEnable() {
    LanguageMgr* lm = LanguageMgr::Instance();
    constexpr auto bold = LanguageMgr::typeFont::typeFontBold;
    lm->GetLanguage("Option_TutirialUI_Button1", uiIntro, bold);
    lm->GetLanguage("Option_TutirialUI_Button2", uiControl, bold);
    lm->GetLanguage("Option_TutirialUI_Button3", uiBlock, bold);
    lm->GetLanguage("Option_TutirialUI_Button4", uiCollection, bold);
    lm->GetLanguage("Option_TutirialUI_Button5", uiTurn, bold);
}

// Both objects are optional: without a page the blocker still goes up, and without a blocker the
// page still opens.
void TabTutoCtrl::Open(eng::GameObject* firstPage) {
    if (objTouchBlock) objTouchBlock->SetActive(true);
    if (firstPage) firstPage->SetActive(true);
}

void TabTutoCtrl::BtnIntro() {
    Open(objIntro_1);
}

void TabTutoCtrl::BtnControl() {
    Open(objControl_1);
}

void TabTutoCtrl::BtnBlock() {
    Open(objBlock_1);
}

void TabTutoCtrl::BtnCollection() {
    Open(objCollection_1);
}

void TabTutoCtrl::BtnTurnStart() {
    Open(objTurnStart_1);
}
