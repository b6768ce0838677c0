/*
 * Gives the info box its description key when IngameBoxBase::OnEnable calls initText.
 */
#include "play/PowerBoxPopUp.h"

void PowerBoxPopUp::initText() {
    SetDescription("Tutoiral_Item_PowerBox");
}
