/*
 * Gives the info box its description key when IngameBoxBase::OnEnable calls initText.
 */
#include "play/SkillBoxPopUp.h"

void SkillBoxPopUp::initText() {
    SetDescription("Tutoiral_Item_Potion");
}
