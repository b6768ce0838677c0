/*
 * Fills the info box by handing SetDescription one fixed string.
 */
#include "play/CoinBoxPopUp.h"

void CoinBoxPopUp::initText() {
    SetDescription("Tutoiral_Item_CoinBox");
}
