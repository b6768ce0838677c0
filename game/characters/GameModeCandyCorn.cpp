/*
 * Passes a finished volley on to the next turn's start.
 */
#include "characters/GameModeCandyCorn.h"

void GameModeCandyCorn::GameAgain() {
    HandBackNextTurn();
}
