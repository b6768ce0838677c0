/*
 * Hands both start-up hooks to the shared passive versions.
 */
#include "characters/CoinQueenSkill.h"

void CoinQueenSkill::Start() {
    PassiveStart();
}

void CoinQueenSkill::initSkill() {
    PassiveInit();
}
