/*
 * Its button requests SecondPlay, which gives the controls back.
 */
#include "screens/Tutorial_Skip.h"

void Tutorial_Skip::initText() {
    SetText(uiText, "Tutoiral_TurnSkip");
}

void Tutorial_Skip::PushButton_Skip() {
    HandOn(TutorialState::SecondPlay);
}
