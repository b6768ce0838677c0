/*
 * Plays the cancel sound on the press and nothing on the release.
 */
#include "data/ButtonCancel.h"

#include "data/SoundMgr.h"

void ButtonCancel::OnPress(bool pressed) {
    if (pressed) SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_Cancel);
}
