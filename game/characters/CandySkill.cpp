/*
 * Handles a use that places two candies and plays the turn in a mode of its own. CreateGameMode
 * enters that mode and DeleteGameMode goes back to the normal one; RemoveEffectSkill takes the
 * candies off the board, while DeleteList only removes the grid and gives touch back.
 */
#include "characters/CandySkill.h"

#include "blocks/BlockMgr.h"
#include "blocks/CandyParentCtrl.h"
#include "blocks/CandyTouchBlockCtrl.h"
#include "characters/GameModeCandy.h"
#include "common/ComMethod.h"
#include "common/SoundMgr.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void CandySkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    strTouchBlock = kTouchBlock;
    strParentBlock = kParentBlock;
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
    nEmptyCount = 2;
}

void CandySkill::ClearForRestart() {
    if (bSkillCurrentUse()) {
        RemoveEffectSkill();
        GM = nullptr;
    }
    TouchBlockSkill::ClearForRestart();
}

void CandySkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_Candy);
}

void CandySkill::SetSkill(eng::GameObject* row) {
    if (auto* ctrl = row ? row->GetComponent<CandyParentCtrl>() : nullptr) ctrl->mySkill = this;
}

void CandySkill::CreateGameMode() {
    GM = ComMethod::CreateGameMode<GameModeCandy>(GameModeCandy::kName);
    // Set before the change, so the mode knows its skill by the time it becomes current.
    GM->myCandySkill = this;
    gm()->ChangeGameMode(GM.get());
}

void CandySkill::RemoveEffectSkill() {
    CandyTouchBlockCtrl::nCandyBlockCount = 0;
    BlockMgr* board = gm()->BlockMgr();
    // Both fields are cleared even without a board, so a second call does not push the same candy
    // again.
    for (eng::Ref<eng::GameObject>* candy : {&objInCandy, &objOutCandy}) {
        // Candies are pooled blocks: they go back to the pool.
        if (*candy && board) board->PushObjectOne(candy->get());
        *candy = nullptr;
    }
}

void CandySkill::DeleteList() {
    DestroyGrid();
    GameMgr* g = gm();
    if (::UIMgr* ui = g->UIMgr()) ui->TouchOptionBtn();
    if (GameModeBase* mode = g->GameMode()) mode->TouchPossible();
}

void CandySkill::DeleteGameMode() {
    GameMgr* g = gm();
    // The normal mode takes over before the candy mode is destroyed, so the game does not stay on
    // a destroyed mode.
    if (g->GMNormal) g->ChangeGameMode(g->GMNormal.get());
    if (GM) eng::Destroy(GM->gameObject());
    GM = nullptr;
}
