/*
 * Presents one unlocked mode and returns to the results chain on OK. initUI picks the texts and
 * map by stage name, while OnEnable restarts the animation, plays the sound and sets the title by
 * language.
 */
#include "play/ModeUnlockCtrl.h"

#include "common/SoundMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "play/GameMgr.h"
#include "play/GameOverCtrl.h"
#include "save/UserStageMode.h"

void ModeUnlockCtrl::initUI(const UserStageMode& mode) {
    const std::string name = mode.StageName.value_or("");
    struct Look {
        const char* stage;
        const char* title;
        const char* text;
        const std::string* map;
    };
    // The map pointers refer to this object's own strings, so changed values apply at the next
    // call. Pipe has a null map and leaves the sprite as it was.
    const Look looks[] = {{"Pipe", "StageName_Pipe", "PopUp_ModeUnlock", nullptr},
                          {"Sugar", "StageName_Sugar", "PopUp_ModeUnlock_Sugar", &strSugar},
                          {"Arrow", "StageName_Arrow", "PopUp_ModeUnlock_Arrow", &strArrow},
                          {"Wafer", "StageName_Wafer", "PopUp_ModeUnlock_Wafer", &strWafer}};
    for (const Look& look : looks) {
        if (name != look.stage) continue;
        if (LabelModeText) LabelModeText->set_text(GameOverCtrl::Text(look.title));
        if (LabelGetText) LabelGetText->set_text(GameOverCtrl::Text(look.text));
        if (look.map && sprMap) sprMap->set_spriteName(*look.map);
        return;
    }
    // Other unmatched names leave the labels untouched.
    if (name == "test" && LabelModeText) LabelModeText->set_text(name);
}

void ModeUnlockCtrl::OnEnable() {
    if (skelAni) {
        skelAni->Initialize(true);
        skelAni->state().SetAnimation(0, "on_2", false);
    }
    if (::SoundMgr* s = GameMgr::Instance()->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::Result_LevelUp);
    GameOverCtrl::EnableObject(objModeTitle_En.get(), objModeTitle_Ko.get());
}

void ModeUnlockCtrl::OKButton() {
    // Hiding comes first, so that CheckUnlock can show this same object again without it being
    // hidden afterwards.
    gameObject()->SetActive(false);
    if (gameoverCtrl) gameoverCtrl->CheckUnlock();
}
