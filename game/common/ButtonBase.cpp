/*
 * Plays the choose sound when pressed down; the release is silent.
 */
#include "common/ButtonBase.h"

#include "common/SoundMgr.h"

void ButtonBase::OnPress(bool pressed) {
    if (pressed) SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_Choose);
}
