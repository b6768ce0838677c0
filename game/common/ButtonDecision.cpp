/*
 * Plays the decision sound when pressed down; the release is silent.
 */
#include "common/ButtonDecision.h"

#include "common/SoundMgr.h"

void ButtonDecision::OnPress(bool pressed) {
    if (pressed) SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_Decision);
}
