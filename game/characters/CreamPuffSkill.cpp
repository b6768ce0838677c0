/*
 * Enters GameModeCreamPuff, opens touch and works out the blast damage, which the ball reads from
 * nDamage when its explosion ends. The ball's Reset then calls SkillEnd.
 */
#include "characters/CreamPuffSkill.h"

#include "characters/GameModeCreamPuff.h"
#include "common/ComMethod.h"
#include "common/PlayNames.h"
#include "common/SoundMgr.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UILabel.h"
#include "play/GameMgr.h"

void CreamPuffSkill::Start() {
    // A count of 0 shows as an empty label, not as "0".
    if (label) label->set_text(SkillTurn == 0 ? std::string() : std::to_string(SkillTurn));
    initSkillType(CharAniType::eCharAni, CharTouchType::eTouch);
}

void CreamPuffSkill::SkillSound() {
    if (::SoundMgr* s = gm()->SoundMgr()) s->playSkillSound(SoundMgr::eCharSound::SkillVoice_creampuff);
}

void CreamPuffSkill::doSkill() {
    GameMgr* g = gm();
    auto* mode = ComMethod::CreateGameMode<GameModeCreamPuff>(GameModeCreamPuff::kName);
    mode->cpSkill = this;
    g->ChangeGameMode(mode);
    g->TouchPossible();
    // Worked out once per use, so later changes in ball power do not alter this blast.
    nDamage = ComMethod::CalcSkillPercent(SkillLevelData, ComMethod::GetAllBallPower());
    eng::Debug::Log("nDamage = " + std::to_string(nDamage));
}

// Switches the bottom wall's collider back on before the base class ends the skill, then lifts the
// touch block on whichever mode is current after that.
void CreamPuffSkill::SkillEnd() {
    if (eng::GameObject* bottom = eng::GameObject::Find(PlayNames::kBottomWall))
        if (auto* box = bottom->GetComponent<eng::BoxCollider2D>()) box->set_enabled(true);
    Skill::SkillEnd();
    if (GameModeBase* mode = gm()->GameMode()) mode->SkillTouchBlock(false);
}
