/*
 * Gives the info box its description key when IngameBoxBase::OnEnable calls initText.
 */
#include "play/RewardPopUp.h"

void RewardPopUp::initText() {
    SetDescription("Tutoiral_Item_DessertBox");
}
