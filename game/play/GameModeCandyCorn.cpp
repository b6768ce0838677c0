/*
 * Ends this mode's volley by making the mode to return to current and starting its next turn.
 */
#include "play/GameModeCandyCorn.h"

void GameModeCandyCorn::GameAgain() {
    HandBackNextTurn();
}
