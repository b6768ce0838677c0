/*
 * Runs an info box from its showing to its timed close. OnEnable holds touches in the game scene,
 * sets the title and then calls initText, where a subclass supplies its description. ButtonClick
 * starts CloseLater, which waits, runs the game-over check and hides the box.
 */
#include "play/IngameBoxBase.h"

#include "common/GuideLook.h"
#include "common/LanguageMgr.h"
#include "common/MainNames.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

void IngameBoxBase::OnEnable() {
    // On the main screen the game's touch layer is not there to hold.
    if (!eng::GameObject::Find(MainNames::kMainMgr)) {
        GameMgr* g = GameMgr::Instance();
        g->TouchNotPossible();
        if (eng::GameObject* block = g->ObjSkillBlock()) block->SetActive(true);
    }
    GuideLook::Show(ChocoAni, colliderButton, nullptr, nullptr);
    if (uiTitleText)
        LanguageMgr::Instance()->GetLanguage("Tutoiral_Item_NewAppear", uiTitleText,
                                             LanguageMgr::typeFont::typeFontBold);
    initText();
    initButton();
}

void IngameBoxBase::initButton() {
    LanguageMgr::Instance()->EnableObject(objBtn_En, objBtn_Ko);
}

void IngameBoxBase::SetDescription(const char* key) {
    GuideLook::SetText(uiDesText, key);
}

void IngameBoxBase::ButtonClick() {
    // A press while the collider is disabled is ignored, so it starts no close.
    if (colliderButton && !colliderButton->enabled()) return;
    GuideLook::Ready(ChocoAni, colliderButton);
    StartCoroutine(CloseLater());
}

eng::Routine IngameBoxBase::CloseLater() {
    co_await eng::WaitForSeconds{kCloseSeconds};
    // The box still hides when there is no game manager or mode to check.
    if (GameMgr* g = GameMgr::Instance())
        if (GameModeBase* mode = g->GameMode()) mode->GameOverCheck();
    gameObject()->SetActive(false);
}
