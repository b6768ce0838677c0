/*
 * Supplies the biscuit's part of the shared touch-block placing: the block paths, the voice, the
 * link from a placed row to this skill, and the clean-up. DeleteList only takes down the grid and
 * gives touch back; the count of placed blocks is static and is zeroed separately, in
 * RemoveEffectSkill.
 */
#include "characters/BiscuitSkill.h"

#include "blocks/BiscuitParentCtrl.h"
#include "blocks/BiscuitTouchBlockCtrl.h"
#include "common/SoundMgr.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"

void BiscuitSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    strTouchBlock = kTouchBlock;
    strParentBlock = kParentBlock;
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
    nEmptyCount = 1;
}

void BiscuitSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Biscuit);
}

void BiscuitSkill::SetSkill(eng::GameObject* row) {
    // A null row, or one without the controller, is passed over.
    if (auto* ctrl = row ? row->GetComponent<BiscuitParentCtrl>() : nullptr) ctrl->mySkill = this;
}

void BiscuitSkill::RemoveEffectSkill() {
    BiscuitTouchBlockCtrl::nBiscuitBlockCount = 0;
}

void BiscuitSkill::DeleteList() {
    DestroyGrid();
    GameMgr* g = gm();
    if (::UIMgr* ui = g->UIMgr()) ui->TouchOptionBtn();
    if (GameModeBase* mode = g->GameMode()) mode->TouchPossible();
}
