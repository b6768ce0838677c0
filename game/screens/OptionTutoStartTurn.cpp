/*
 * Disabling the collider before closing marks the touch as taken, so another is ignored.
 */
#include "screens/OptionTutoStartTurn.h"

void OptionTutoStartTurn::ButtonClick() {
    if (Pressed()) return;
    if (colliderButton) colliderButton->set_enabled(false);
    Close();
}
