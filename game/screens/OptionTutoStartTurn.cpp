#include "screens/OptionTutoStartTurn.h"

#include "common/GuideLook.h"

void OptionTutoStartTurn::OnEnable() {
    GuideLook::Show(ChocoAni, colliderButton, objBtn_En, objBtn_Ko);
    GuideLook::SetText(uiDesText_1, "Tutoiral_TurnSelection1");
    GuideLook::SetText(uiDesText_2, "Tutoiral_TurnSelection2");
}

void OptionTutoStartTurn::ButtonClick() {
    if (colliderButton && !colliderButton->enabled()) return;
    if (colliderButton) colliderButton->set_enabled(false);
    gameObject()->SetActive(false);
    if (objStartTurnTouchBlock) objStartTurnTouchBlock->SetActive(false);
}
