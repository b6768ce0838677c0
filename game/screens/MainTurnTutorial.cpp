/*
 * Closes the start-turn guide a fixed delay after its button is pressed.
 */
#include "screens/MainTurnTutorial.h"

#include "common/GuideLook.h"
#include "screens/TutorialPopUpCtrl.h"

void MainTurnTutorial::ButtonClick() {
    // Keeps a repeated press from starting a second CloseLater.
    if (Pressed()) return;
    GuideLook::Ready(ChocoAni, colliderButton);
    StartCoroutine(CloseLater());
}

eng::Routine MainTurnTutorial::CloseLater() {
    co_await eng::WaitForSeconds{TutorialPopUpCtrl::kHandOnSeconds};
    Close();
}
