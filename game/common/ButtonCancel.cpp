/*
 * Plays the cancel sound when pressed down; the release is silent.
 */
#include "common/ButtonCancel.h"

#include "common/SoundMgr.h"

void ButtonCancel::OnPress(bool pressed) {
    if (pressed) SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_Cancel);
}
