#include "screens/MainTurnTutorial.h"

#include "screens/TutorialPopUpCtrl.h"

void MainTurnTutorial::OnEnable() {
    TutorialPopUpCtrl::ShowGuide(ChocoAni, colliderButton, objBtn_En, objBtn_Ko);
    TutorialPopUpCtrl::SetText(uiDesText_1, "Tutoiral_TurnSelection1");
    TutorialPopUpCtrl::SetText(uiDesText_2, "Tutoiral_TurnSelection2");
}

void MainTurnTutorial::ButtonClick() {
    if (colliderButton && !colliderButton->enabled()) return;
    TutorialPopUpCtrl::GuideReady(ChocoAni, colliderButton);
    StartCoroutine(CloseLater());
}

eng::Routine MainTurnTutorial::CloseLater() {
    co_await eng::WaitForSeconds{TutorialPopUpCtrl::kHandOnSeconds};
    gameObject()->SetActive(false);
    if (objStartTurnTouchBlock) objStartTurnTouchBlock->SetActive(false);
}
