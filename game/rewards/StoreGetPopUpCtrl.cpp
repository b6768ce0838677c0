/*
 * Fills the store's pop-up with translated text and gives its button an action. The message
 * setters look their text up by key, and two of them put a number or a second translated text into
 * its placeholder; a key without text gives an empty label.
 */
#include "rewards/StoreGetPopUpCtrl.h"

#include "common/LanguageMgr.h"
#include "common/SoundMgr.h"

namespace {
// Only the first {0} is replaced: "Got {0}!" with 50 becomes "Got 50!", and a format without {0}
// comes back unchanged.
std::string Fill(std::string format, const std::string& value) {
    if (auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}
}  // namespace

void StoreGetPopUpCtrl::OnEnable() {
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_PopUp);
}

void StoreGetPopUpCtrl::SetButton(eng::EventDelegate action) {
    if (!btn) return;
    eng::EventDelegate::Set(btn->onClick, std::move(action));
}

void StoreGetPopUpCtrl::SetMessageLabel(const std::string& key) {
    if (mgLabel) mgLabel->set_text(LanguageMgr::Instance()->GetLanguage(key).value_or(""));
}

void StoreGetPopUpCtrl::SetMessageLabel(const std::string& key, int64_t count) {
    if (mgLabel)
        mgLabel->set_text(
            Fill(LanguageMgr::Instance()->GetLanguage(key).value_or(""), std::to_string(count)));
}

// charKey is a language key too, translated before it is filled in.
void StoreGetPopUpCtrl::SetMessageLabelChar(const std::string& key, const std::string& charKey) {
    LanguageMgr* lang = LanguageMgr::Instance();
    if (mgLabel)
        mgLabel->set_text(Fill(lang->GetLanguage(key).value_or(""), lang->GetLanguage(charKey).value_or("")));
}
