/*
 * Turns the board's arrows one step of 45 degrees and then runs the usual turn start. The angle
 * comes from the rotation of each arrow's parent object, and CalcAngle snaps it to a clean
 * multiple of 45.
 */
#include "play/GameModeArrow.h"

#include <cmath>

#include "blocks/ArrowBlockCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/ParentBlockCtrl.h"
#include "play/GameMgr.h"

void GameModeArrow::GameStart() {
    // Must come before the turning: a start held back by prizes leaves the arrows as they stand.
    if (CheckPrizeList()) return;
    if (BlockMgr* board = gm().BlockMgr())
        for (auto& row : board->BlockParent) {
            if (!row) continue;
            for (ArrowBlockCtrl* arrow : row->gameObject()->GetComponentsInChildren<ArrowBlockCtrl>()) {
                if (!arrow->objParentSugar) continue;
                // Brings the angle into 0 to 360 first: -90 becomes 270, plus 45 gives 315. A
                // parent at 315 gives 360, which lies in no band and so yields 0, the full circle.
                float a = std::fmod(arrow->objParentSugar->transform()->rotationZ(), 360.f);
                if (a < 0) a += 360.f;
                arrow->ChangeBlockAngle(CalcAngle(a + 45));
            }
        }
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
