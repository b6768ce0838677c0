/*
 * Supplies the coin queen's level value and creates its CoinQueenSkill.
 */
#include "characters/CoinQueenChar.h"

#include "characters/CoinQueenSkill.h"

float CoinQueenChar::GetLevelData() {
    return LevelColumn(&cLevelData::CoinQueen);
}

void CoinQueenChar::CreateSkill() {
    CreateSkillObj<CoinQueenSkill>("coin_queen");
}
