/*
 * Announces unlocked characters one at a time. Enabling the object plays a sound and shows the
 * current name; each touch then asks CheckUnlock for another, and when there is none the pop-up
 * hides and the results chain goes on through PlayAction.
 */
#include "play/CharUnlockCtrl.h"

#include "common/SoundMgr.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/GameOverCtrl.h"

void CharUnlockCtrl::OnEnable() {
    if (::SoundMgr* s = GameMgr::Instance()->SoundMgr())
        s->PlaySfxSound(SoundMgr::eSound::ReceivePopupRewards);
    ShowMessage();
}

void CharUnlockCtrl::ShowMessage() {
    if (!label) return;
    std::string text = GameOverCtrl::Text("UnlockCharacter_Received");
    const std::string name = GameOverCtrl::Text(strCharacterName);
    // The 3 is the length of "{0}"; a text without the placeholder gets the name appended after a
    // space.
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, name);
    else
        text += " " + name;
    label->set_text(text);
}

bool CharUnlockCtrl::CheckUnlock() {
    std::optional<std::string> key = GameOverCtrl::UnlockCharacterFor(nUserLevel);
    if (!key) return false;
    strCharacterName = *key;
    ShowMessage();
    return true;
}

void CharUnlockCtrl::Touch() {
    if (CheckUnlock()) return;
    gameObject()->SetActive(false);
    if (gameOverctrl) gameOverctrl->PlayAction();
}
