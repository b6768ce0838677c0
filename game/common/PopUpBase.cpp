#include "common/PopUpBase.h"

#include "common/SoundMgr.h"

void PopUpBase::OnEnable() {
    SoundMgr::Instance()->PlaySfxSound(SoundMgr::eSound::Button_PopUp);
}
