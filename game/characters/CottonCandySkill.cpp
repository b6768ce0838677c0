/*
 * Cuts 15 percent off the cooldown of each character that CharMgr lists and has a skill. Cuts add
 * up: a second call would take 20 to 17 and then to 15.
 */
#include "characters/CottonCandySkill.h"

#include "characters/CharMgr.h"
#include "engine/core/Debug.h"
#include "engine/core/Math.h"
#include "play/GameMgr.h"

void CottonCandySkill::Start() {
    PassiveStart();
}

void CottonCandySkill::initSkill() {
    PassiveInit();
}

void CottonCandySkill::SetOtheSkillCoolDown() {
    ::CharMgr* mgr = gm()->CharMgr();
    if (!mgr) return;
    for (Character* c : mgr->GetCharacter()) {
        Skill* s = c->skill.get();
        if (!s) continue;
        // Single precision, cut toward zero: 100 gives 15, 37 gives 5, 20 gives 3.
        const auto cut = eng::Mathf::SaturatingCast<int32_t>(static_cast<float>(s->SkillTurnData) * 0.15f);
        eng::Debug::Log("before  item.skill.SkillTurnData" + std::to_string(s->SkillTurnData));
        eng::Debug::Log("nSkillNum " + std::to_string(cut));
        // Cooldowns of 6 or less lose nothing, as 6 gives 0.9, which is cut to 0.
        s->SkillTurnData -= cut;
        // The running count restarts at the shortened length.
        s->SkillTurn = s->SkillTurnData;
        eng::Debug::Log("after  item.skill.SkillTurnData" + std::to_string(s->SkillTurnData));
    }
}
