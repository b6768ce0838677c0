/*
 * Gives the info box its description key when IngameBoxBase::OnEnable calls initText.
 */
#include "play/HoneyBoxPopUp.h"

void HoneyBoxPopUp::initText() {
    SetDescription("Tutoiral_Item_Honey");
}
