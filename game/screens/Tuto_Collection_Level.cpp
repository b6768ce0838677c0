/*
 * Fills two texts and, when the base panel closes, switches objTouch off instead of opening
 * another panel.
 */
#include "screens/Tuto_Collection_Level.h"

#include "common/GuideLook.h"

void Tuto_Collection_Level::initText() {
    GuideLook::SetText(uiDesText_1, "Tutoiral_Collection_LvUp1");
    GuideLook::SetText(uiDesText_2, "Tutoiral_Collection_LvUp2");
}

void Tuto_Collection_Level::ClosePopUp() {
    if (objTouch) objTouch->SetActive(false);
}
