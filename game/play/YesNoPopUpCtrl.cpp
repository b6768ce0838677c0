/*
 * Shows the quit question in the chosen language whenever the pop-up is enabled, and carries out
 * the answer.
 */
#include "play/YesNoPopUpCtrl.h"

#include "common/LanguageMgr.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

void YesNoPopUpCtrl::OnEnable() {
    if (uiLabelMsg)
        LanguageMgr::Instance()->GetLanguage("Ingame_quit", uiLabelMsg, LanguageMgr::typeFont::typeFontNomal);
}

void YesNoPopUpCtrl::GoMain() {
    // The pause panel stopped time, and the main screen must not start with it stopped.
    eng::Time::set_timeScale(1);
    eng::SceneManager::LoadScene("Main");
}

void YesNoPopUpCtrl::Cancel() {
    gameObject()->SetActive(false);
}
