/*
 * Supplies the text and the follow-up for the base panel, whose delayed close activates the next
 * panel through ClosePopUp.
 */
#include "screens/Tuto_Collection_DoubleTouch.h"

#include "common/GuideLook.h"

void Tuto_Collection_DoubleTouch::initText() {
    GuideLook::SetText(uiDesText, "Tutoiral_Collection_Info");
}

void Tuto_Collection_DoubleTouch::ClosePopUp() {
    if (objTutoCollection_3) objTutoCollection_3->SetActive(true);
}
