#include "characters/GameModeCandy.h"

#include "characters/CandySkill.h"

void GameModeCandy::GameAgain() {
    // The use ends before the turn start: ending it after would give back the return button that the turn
    // start has just taken, and a press then would start a second turn.
    eng::Ref<CandySkill> skill = myCandySkill;
    if (skill) {
        skill->SkillEnd();
        skill->GM = nullptr;
    }
    HandBackNextTurn();
}
