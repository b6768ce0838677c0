/*
 * Its button requests Map, which leaves the controls unchanged.
 */
#include "screens/Tutorial_Touch.h"

void Tutorial_Touch::initText() {
    SetText(uiText, "Tutoiral_DrawBall");
}

void Tutorial_Touch::PushButton_Touch() {
    HandOn(TutorialState::Map);
}
