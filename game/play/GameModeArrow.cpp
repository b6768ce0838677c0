#include "play/GameModeArrow.h"

void GameModeArrow::GameStart() {
    if (CheckPrizeList()) return;
    // The arrows turn here once the arrow blocks are on the board.
    StartInit();
}

int32_t GameModeArrow::CalcAngle(float a) {
    struct Band {
        float from, to;
        int32_t angle;
    };
    static constexpr Band kBands[] = {{0, 5, 0},       {43, 47, 45},    {85, 95, 90},    {130, 140, 135},
                                      {175, 185, 180}, {220, 230, 225}, {265, 275, 270}, {310, 320, 315}};
    for (const Band& b : kBands)
        if (a >= b.from && a <= b.to) return b.angle;
    return 0;
}

void GameModeArrow::StartInit() {
    InitGame();
    SearchOneBlockSkill();
    if (gm().GameLevel <= 7) gm().set_GoldNum(0);
    CreateGold();
}
