/*
 * Ends the tutorial: a press records the completion and the jellybeans, saves the user data and
 * starts loading the main scene. Showing the guide also plays a sound when a SoundMgr exists.
 */
#include "screens/TutorialJellyBean.h"

#include "common/GuideLook.h"
#include "common/SoundMgr.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsBatch.h"
#include "save/UserData.h"

void TutorialJellyBean::initText() {
    SetText(uiText, "Tutoiral_GiveCash");
    if (::SoundMgr* sound = SoundMgr::Instance()) sound->PlaySfxSound(SoundMgr::eSound::Intro_Conglatulation);
}

void TutorialJellyBean::PushButton_TutorialEnd() {
    // A missing collider refuses the press too, unlike in HandOn.
    if (!colliderButton || !colliderButton->enabled()) return;
    UserData* user = UserData::Instance();
    {
        // The flag and the jellybeans land together or not at all.
        eng::PrefsBatch batch;
        // The whole record is read first, so its other fields are written back unchanged.
        TutorialClass t = UserData::Tutorial();
        t.bTutorial = true;
        UserData::set_Tutorial(t);
        user->SetJellyBean(kJellyBeans);
    }
    // The upload carries both.
    user->SaveData();
    GuideLook::Ready(skelAni, colliderButton);
    eng::SceneManager::LoadSceneAsync("Main");
}
