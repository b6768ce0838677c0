#include "screens/MainTurnTutorial.h"

#include "common/GuideLook.h"
#include "screens/TutorialPopUpCtrl.h"

void MainTurnTutorial::OnEnable() {
    GuideLook::Show(ChocoAni, colliderButton, objBtn_En, objBtn_Ko);
    GuideLook::SetText(uiDesText_1, "Tutoiral_TurnSelection1");
    GuideLook::SetText(uiDesText_2, "Tutoiral_TurnSelection2");
}

void MainTurnTutorial::ButtonClick() {
    if (colliderButton && !colliderButton->enabled()) return;
    GuideLook::Ready(ChocoAni, colliderButton);
    StartCoroutine(CloseLater());
}

eng::Routine MainTurnTutorial::CloseLater() {
    co_await eng::WaitForSeconds{TutorialPopUpCtrl::kHandOnSeconds};
    gameObject()->SetActive(false);
    if (objStartTurnTouchBlock) objStartTurnTouchBlock->SetActive(false);
}
