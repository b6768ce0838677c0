/*
 * Its button requests LastPlay, the step that gives the controls back.
 */
#include "screens/Tutorial_GameOver.h"

void Tutorial_GameOver::initText() {
    SetText(uiText, "Tutoiral_GameOver");
}

void Tutorial_GameOver::PushButton_GameOver() {
    HandOn(TutorialState::LastPlay);
}
