/*
 * Its button requests the touch step, leaving the controls unchanged.
 */
#include "screens/Tutorial_intro.h"

void Tutorial_intro::initText() {
    SetText(uiText, "Tutoiral_First");
}

void Tutorial_intro::PushButton_intro() {
    HandOn(TutorialState::touch);
}
