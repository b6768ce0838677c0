/*
 * Runs one panel from showing to hand-over: enabling lets the subclass fill its texts, and a touch
 * plays the guide's "ready" animation, waits, hides the panel and calls the subclass's ClosePopUp.
 */
#include "screens/Tuto_Collection_Base.h"

#include "common/GuideLook.h"
#include "screens/TutorialPopUpCtrl.h"

void Tuto_Collection_Base::OnEnable() {
    GuideLook::Show(ChocoAni, colliderButton, objBtn_En, objBtn_Ko);
    initText();
}

void Tuto_Collection_Base::ButtonClick() {
    if (colliderButton && !colliderButton->enabled()) return;
    // Disabled before the wait, so a second touch cannot start another CloseLater.
    if (colliderButton) colliderButton->set_enabled(false);
    if (ChocoAni) {
        ChocoAni->Initialize(true);
        ChocoAni->state().SetAnimation(0, "ready", false);
    }
    StartCoroutine(CloseLater());
}

eng::Routine Tuto_Collection_Base::CloseLater() {
    co_await eng::WaitForSeconds{TutorialPopUpCtrl::kHandOnSeconds};
    gameObject()->SetActive(false);
    ClosePopUp();
}
