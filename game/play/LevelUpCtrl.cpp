/*
 * Shows the new level, then continues the results chain on OK. The level stored by
 * setUI_LabelUserLevel later decides in OkButton whether a character unlock comes next.
 */
#include "play/LevelUpCtrl.h"

#include "common/SoundMgr.h"
#include "engine/ui/UILabel.h"
#include "play/CharUnlockCtrl.h"
#include "play/GameMgr.h"
#include "play/GameOverCtrl.h"

void LevelUpCtrl::OnEnable() {
    if (LabelDescribe) LabelDescribe->set_text(GameOverCtrl::Text("PopUp_UserLvUp"));
    // Blanks the number, so setUI_LabelUserLevel must run after activation or its text is lost.
    if (LabelUserLevel) LabelUserLevel->set_text("");
    if (::SoundMgr* s = GameMgr::Instance()->SoundMgr()) s->PlaySfxSound(SoundMgr::eSound::Result_LevelUp);
}

void LevelUpCtrl::setUI_LabelUserLevel(int32_t level) {
    nUserLevel = level;
    if (LabelUserLevel) LabelUserLevel->set_text(std::to_string(level));
}

void LevelUpCtrl::OkButton() {
    gameObject()->SetActive(false);
    if (std::optional<std::string> key = GameOverCtrl::UnlockCharacterFor(nUserLevel)) {
        if (auto* pop = objCharUnlock ? objCharUnlock->GetComponent<CharUnlockCtrl>() : nullptr) {
            // Both fields are filled before activation, so they are in place when the pop-up is
            // enabled.
            pop->nUserLevel = nUserLevel;
            pop->strCharacterName = *key;
            objCharUnlock->SetActive(true);
            return;
        }
    }
    if (gameOverctrl) gameOverctrl->PlayAction();
}
