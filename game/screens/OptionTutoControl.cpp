/*
 * The first three buttons each swap their page for the next; the fourth has no next page, so it
 * passes null and then switches off the touch blocker.
 */
#include "screens/OptionTutoControl.h"

#include "common/ComMethod.h"

void OptionTutoControl::BtnCollection_1() {
    ComMethod::ActiveObject(objTutoControl_1, objTutoControl_2);
}

void OptionTutoControl::BtnCollection_2() {
    ComMethod::ActiveObject(objTutoControl_2, objTutoControl_3);
}

void OptionTutoControl::BtnCollection_3() {
    ComMethod::ActiveObject(objTutoControl_3, objTutoControl_4);
}

void OptionTutoControl::BtnCollection_4() {
    ComMethod::ActiveObject(objTutoControl_4, nullptr);
    if (objTouchBlock) objTouchBlock->SetActive(false);
}
