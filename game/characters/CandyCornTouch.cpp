/*
 * Turns a tap on a block's target into one counted hit, followed by the pop sound. The count is
 * shared by the targets and rises before HitBlock, which compares it with the limit.
 */
#include "characters/CandyCornTouch.h"

#include "blocks/BlockBaseCtrl.h"
#include "characters/CandyCornSkill.h"
#include "common/SoundMgr.h"
#include "engine/core/EngineLocal.h"
#include "play/GameMgr.h"

int CandyCornTouch::CandyCornTouchCount = 0;
const eng::ResetWithEngine<CandyCornTouch::CandyCornTouchCount> kResetCandyCornCount;

void CandyCornTouch::OnClick() {
    // Taps after the last one, before the targets go, do nothing.
    if (!mySkill || !BCtrl || CandyCornTouchCount == mySkill->nTouchCount) return;
    CandyCornTouchCount += 1;
    // HitBlock destroys this component, so no member is read after the call.
    eng::Ref<CandyCornSkill> skill = mySkill;
    skill->HitBlock(BCtrl->gameObject());
    if (SoundMgr* s = GameMgr::Instance()->SoundMgr())
        s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Candycorn_Pop);
}
