/*
 * Steps through the story by hiding one page and showing the next, then switches off the touch
 * blocker after the last.
 */
#include "screens/OptionTutoStory.h"

// Either side may be null, which lets the last page be hidden with nothing to follow.
void OptionTutoStory::ActiveObject(eng::GameObject* hide, eng::GameObject* show) {
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

void OptionTutoStory::BtnStory_1() {
    ActiveObject(objStory_1, objStory_2);
}

void OptionTutoStory::BtnStory_2() {
    ActiveObject(objStory_2, objStory_3);
}

void OptionTutoStory::BtnStory_3() {
    ActiveObject(objStory_3, nullptr);
    if (objTouchBlock) objTouchBlock->SetActive(false);
}
