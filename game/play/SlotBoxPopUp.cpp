/*
 * Gives the info box its description key when IngameBoxBase::OnEnable calls initText.
 */
#include "play/SlotBoxPopUp.h"

void SlotBoxPopUp::initText() {
    SetDescription("Tutoiral_Item_Slotbox");
}
