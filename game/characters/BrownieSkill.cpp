/*
 * Switches the game into the brownie mode and has it build the preview.
 */
#include "characters/BrownieSkill.h"

#include "characters/GameModeBrownie.h"
#include "common/ComMethod.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"

void BrownieSkill::Start() {
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eNone, CharTouchType::eNone);
}

void BrownieSkill::doSkill() {
    GameMgr* g = gm();
    // Runs before the change, while GameMode() still returns the mode whose balls shine.
    if (GameModeBase* mode = g->GameMode()) mode->BallShineFalse();
    auto* mode = ComMethod::CreateGameMode<GameModeBrownie>(GameModeBrownie::kName);
    g->ChangeGameMode(mode);
    mode->mySkill = this;
    mode->CreatePreviewBlock();
}
