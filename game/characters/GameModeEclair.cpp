/*
 * Runs a volley whose floor timer starts with the fire, and covers its different ends. A recall
 * gathers the balls and repeats the turn, a volley that is all swallowed goes to the next turn,
 * and a broken floor leaves the rest to the normal mode.
 */
#include "characters/GameModeEclair.h"

#include "blocks/BlackHoleBaseCtrl.h"
#include "characters/EclairSkill.h"
#include "engine/core/Debug.h"
#include "play/BallMgr.h"

void GameModeEclair::DoFireBall() {
    if (charSkill) charSkill->StartTimer(*this);
    TouchNotPossible();
    if (_BallMgr) _BallMgr->FireBall();
}

void GameModeEclair::BallReturn() {
    if (charSkill) {
        charSkill->Removekill();
        charSkill->SkillEnd();
    }
    GameModeBase::BallReturn();
}

void GameModeEclair::ReturnBallCheck(eng::GameObject* ball) {
    nReturnBallCount += 1;
    GameMgr& g = gm();
    if (ball != g.ObjFirstDownBall()) ball->SetActive(false);
    // With 12 balls the first 11 returns stop here and the twelfth ends the use.
    if (!_BallMgr || nReturnBallCount != static_cast<int>(_BallMgr->ListBall().size())) return;
    eng::Debug::Log("nReturnBallCount " + std::to_string(nReturnBallCount));
    // Every ball is home: none counts as swallowed for the volley fired again in this turn.
    BlackHoleBaseCtrl::nDisableBallCount = 0;
    g.set_DownBallCount(0);
    EndUse();
    HandBackSameTurn();
}

void GameModeEclair::EndUse() {
    if (!charSkill) return;
    charSkill->Removekill();
    charSkill->SkillEnd();
    charSkill->GMEclair = nullptr;
}

void GameModeEclair::GameAgain() {
    EndUse();
    HandBackNextTurn();
}

void GameModeEclair::EndFloor() {
    GameMgr& g = gm();
    // The normal mode becomes current before this one is removed, so there is a mode to take the
    // landings still to come.
    if (g.GMNormal && g.GMNormal.get() != this) g.ChangeGameMode(g.GMNormal.get());
    RemoveMode();
}

void GameModeEclair::ClearMode() {
    if (!charSkill) return;
    charSkill->Removekill();
    charSkill->GMEclair = nullptr;
}
