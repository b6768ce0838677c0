/*
 * Fills the info box by handing SetDescription one fixed string.
 */
#include "play/BlackHoleBoxPopUp.h"

void BlackHoleBoxPopUp::initText() {
    SetDescription("Tutoiral_Item_Coffee");
}
