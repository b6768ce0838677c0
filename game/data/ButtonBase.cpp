/*
 * Plays the choose sound when the press begins; the release is silent.
 */
#include "data/ButtonBase.h"

#include "data/SoundMgr.h"

void ButtonBase::OnPress(bool pressed) {
    if (pressed) SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_Choose);
}
