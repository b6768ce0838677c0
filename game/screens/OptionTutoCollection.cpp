/*
 * Each button hides its own page and shows the next; the last passes null as the next page and
 * switches off the touch blocker.
 */
#include "screens/OptionTutoCollection.h"

#include "common/ComMethod.h"

void OptionTutoCollection::BtnCollection_1() {
    ComMethod::ActiveObject(objTutoCollection_1, objTutoCollection_2);
}

void OptionTutoCollection::BtnCollection_2() {
    ComMethod::ActiveObject(objTutoCollection_2, objTutoCollection_3);
}

void OptionTutoCollection::BtnCollection_3() {
    ComMethod::ActiveObject(objTutoCollection_3, nullptr);
    if (objTouchBlock) objTouchBlock->SetActive(false);
}
