/*
 * Doubles the power of each ball and keeps the old value in BallPowerData.
 */
#include "blocks/PowerBlockSkill.h"

#include "engine/core/Debug.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void PowerBlockSkill::DoubleBallPower() {
    eng::Debug::Log("DoublePower ");
    GameMgr& g = *GameMgr::Instance();
    if (BallMgr* balls = g.BallMgr())
        for (const auto& ball : balls->ListBall())
            if (auto* b = ball ? ball->GetComponent<BallCtrl>() : nullptr) {
                // The old power is saved before doubling: 3 becomes 6 with 3 kept. Running again
                // before a restore would keep 6 instead.
                b->BallPowerData = b->BallPower;
                b->BallPower = 2 * b->BallPowerData;
            }
    if (UIMgr* ui = g.UIMgr()) ui->SetBallLabel();
}
