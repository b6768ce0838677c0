/*
 * Runs the options panel: enabling it starts the clockwork sound and picks the title by language,
 * the tab buttons switch their toggles on, and CloseOption ends the sound and hides the panel.
 */
#include "screens/OptionCtrl.h"

#include "common/LanguageMgr.h"
#include "common/SoundMgr.h"
#include "engine/core/SceneManager.h"

namespace {
// Only ever switches on, so pressing a tab that is already open does not close it.
void SwitchOn(eng::UIToggle* toggle) {
    if (toggle) toggle->set_value(true);
}
}  // namespace

void OptionCtrl::OnEnable() {
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Sound_ClockWork);
    LanguageMgr::Instance()->EnableObject(objOptionTitleEn, objOptionTitleKo);
}

void OptionCtrl::PushRecommendation() {
    SwitchOn(RecomToggle);
}

void OptionCtrl::PushFacebook() {
    SwitchOn(FaceToggle);
}

void OptionCtrl::PushEventCode() {
    SwitchOn(EventToggle);
}

void OptionCtrl::PushTutorial() {
    SwitchOn(TutorialToggle);
}

void OptionCtrl::PushCredit() {
    eng::SceneManager::LoadScene("Credit");
}

void OptionCtrl::LangBtn() {
    if (objLangPopUp) objLangPopUp->SetActive(true);
}

void OptionCtrl::CloseOption() {
    // Hiding the panel does not stop the sound here, so it is stopped explicitly first.
    SoundMgr::Instance()->StopSfx(SoundMgr::eSound::Sound_ClockWork);
    gameObject()->SetActive(false);
}
