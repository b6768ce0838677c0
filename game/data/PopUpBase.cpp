/*
 * Plays the pop-up sound each time OnEnable runs.
 */
#include "data/PopUpBase.h"

#include "data/SoundMgr.h"

void PopUpBase::OnEnable() {
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_PopUp);
}
