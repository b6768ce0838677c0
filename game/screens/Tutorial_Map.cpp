/*
 * Its button requests Ballthrow, the step that reopens the controls.
 */
#include "screens/Tutorial_Map.h"

void Tutorial_Map::initText() {
    SetText(uiText_1, "Tutoiral_Pipe1");
    SetText(uiText_2, "Tutoiral_Pipe2");
}

void Tutorial_Map::PushButton_Map() {
    HandOn(TutorialState::Ballthrow);
}
