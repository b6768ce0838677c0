/*
 * Shared behaviour of the guide pop-ups: enabling sets up the guide and the subclass's texts, and
 * a button press goes through HandOn to a delayed request for the next step.
 */
#include "screens/TutorialPopUpCtrl.h"

#include "common/GuideLook.h"
#include "play/GameMgr.h"

void TutorialPopUpCtrl::OnEnable() {
    GuideLook::Show(skelAni, colliderButton, objButton_En, objButton_Ko);
    initText();
}

void TutorialPopUpCtrl::SetText(eng::UILabel* label, const std::string& key) {
    GuideLook::SetText(label, key);
}

void TutorialPopUpCtrl::HandOn(TutorialState next) {
    // A disabled collider means the press is ignored; a pop-up without one still hands on.
    if (colliderButton && !colliderButton->enabled()) return;
    GuideLook::Ready(skelAni, colliderButton);
    StartCoroutine(HandOnLater(next));
}

eng::Routine TutorialPopUpCtrl::HandOnLater(TutorialState next) {
    co_await eng::WaitForSeconds{kHandOnSeconds};
    // Looked up after the wait, so a GameMgr that is gone by then simply ends the hand-on.
    if (GameMgr* g = GameMgr::Instance()) g->isPlayTutorial(next);
}
