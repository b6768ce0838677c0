/*
 * Supplies the base panel's text and, once that panel has hidden itself, activates the next one.
 */
#include "screens/Tuto_Collection_sellect_1.h"

#include "common/GuideLook.h"

void Tuto_Collection_sellect_1::initText() {
    GuideLook::SetText(uiDesText, "Tutoiral_Collection_Deck");
}

void Tuto_Collection_sellect_1::ClosePopUp() {
    if (objTutoCollection_2) objTutoCollection_2->SetActive(true);
}
