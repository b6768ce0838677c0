/*
 * Shared base of the start-turn guides: OnEnable sets up the look and the texts, while a derived
 * class supplies the button and decides when to call Close.
 */
#include "screens/StartTurnGuide.h"

#include "common/GuideLook.h"

void StartTurnGuide::OnEnable() {
    GuideLook::Show(ChocoAni, colliderButton, objBtn_En, objBtn_Ko);
    GuideLook::SetText(uiDesText_1, "Tutoiral_TurnSelection1");
    GuideLook::SetText(uiDesText_2, "Tutoiral_TurnSelection2");
}

bool StartTurnGuide::Pressed() const {
    // The disabled collider is itself the mark of a touch; without a collider no touch counts as
    // taken.
    return colliderButton && !colliderButton->enabled();
}

void StartTurnGuide::Close() {
    gameObject()->SetActive(false);
    if (objStartTurnTouchBlock) objStartTurnTouchBlock->SetActive(false);
}
