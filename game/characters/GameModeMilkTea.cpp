/*
 * Winds the milk-tea skill down in a fixed order, trigger, skill, balls, before the turn passes on
 * or the volley is recalled.
 */
#include "characters/GameModeMilkTea.h"

#include "characters/MilkTeaSkill.h"

void GameModeMilkTea::GameAgain() {
    if (mySkill) {
        mySkill->SetTrigger(false);
        mySkill->SkillEnd();
        mySkill->DeleteBall();
    }
    HandBackNextTurn();
}

void GameModeMilkTea::BallReturn() {
    if (mySkill) {
        mySkill->SetTrigger(false);
        mySkill->SkillEnd();
        mySkill->DeleteBall();
    }
    GameModeBase::BallReturn();
}
