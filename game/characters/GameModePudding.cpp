/*
 * Clears what the pudding skill left before handing the turn on.
 */
#include "characters/GameModePudding.h"

#include "characters/PuddingSkill.h"

void GameModePudding::GameAgain() {
    if (MySkill) MySkill->RemoveSkill();
    HandBackNextTurn();
}
