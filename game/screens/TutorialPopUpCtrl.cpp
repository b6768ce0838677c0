#include "screens/TutorialPopUpCtrl.h"

#include "common/LanguageMgr.h"
#include "play/GameMgr.h"

void TutorialPopUpCtrl::OnEnable() {
    ShowGuide(skelAni, colliderButton, objButton_En, objButton_Ko);
    initText();
}

void TutorialPopUpCtrl::ShowGuide(eng::SkeletonAnimation* guide, eng::BoxCollider* button,
                                  eng::GameObject* en, eng::GameObject* ko) {
    if (button) button->set_enabled(true);
    if (guide) {
        guide->Initialize(true);
        guide->state().SetAnimation(0, "wait", true);
    }
    LanguageMgr::Instance()->EnableObject(en, ko);
}

void TutorialPopUpCtrl::GuideReady(eng::SkeletonAnimation* guide, eng::BoxCollider* button, bool restart) {
    if (button) button->set_enabled(false);
    if (!guide) return;
    if (restart) guide->Initialize(true);
    guide->state().SetAnimation(0, "ready", false);
}

void TutorialPopUpCtrl::SetText(eng::UILabel* label, const std::string& key) {
    if (label) LanguageMgr::Instance()->GetLanguage(key, label, LanguageMgr::typeFont::typeFontNomal);
}

void TutorialPopUpCtrl::HandOn(Tutorial::TutorialState next) {
    if (colliderButton && !colliderButton->enabled()) return;
    GuideReady(skelAni, colliderButton);
    StartCoroutine(HandOnLater(next));
}

eng::Routine TutorialPopUpCtrl::HandOnLater(Tutorial::TutorialState next) {
    co_await eng::WaitForSeconds{kHandOnSeconds};
    if (GameMgr* g = GameMgr::Instance()) g->isPlayTutorial(next);
}
