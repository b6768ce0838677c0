/*
 * Gives the info box its description key when IngameBoxBase::OnEnable calls initText.
 */
#include "play/LockBoxPopUp.h"

void LockBoxPopUp::initText() {
    SetDescription("Tutoiral_Item_Lock");
}
