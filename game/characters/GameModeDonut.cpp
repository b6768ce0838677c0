/*
 * Swaps the donut in for the launch ball, fires it alone and swaps the player's ball back. Change
 * has to run before the shot, as it keeps the ball that ClearShot returns. Landing, turn end and
 * mode clearing all go through ClearShot, whose flag lets the first of them do the work.
 */
#include "characters/GameModeDonut.h"

#include "blocks/BlackHoleBaseCtrl.h"
#include "characters/DonutSkill.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallMgr.h"

void GameModeDonut::Change() {
    GameMgr& g = gm();
    // Kept before the donut takes its place; afterwards the manager no longer points to the
    // player's ball.
    objFirstBall = g.ObjFirstDownBall();
    if (objFirstBall) objFirstBall->SetActive(false);
    g.set_ObjFirstDownBall(objDonutBall.get());
    cleared_ = false;
}

void GameModeDonut::DoFireBall() {
    TouchNotPossible();
    if (!_BallMgr) return;
    eng::Ref<GameModeDonut> self(this);
    _BallMgr->ActafterRandom_2 = [self] {
        if (self) self->LaunchDonut();
    };
}

void GameModeDonut::LaunchDonut() {
    if (_BallMgr) _BallMgr->SetActiveArrow(false);
    eng::GameObject* donut = objDonutBall.get();
    if (!donut) return;
    if (auto* rb = donut->GetComponent<eng::Rigidbody2D>()) {
        rb->set_isKinematic(false);
        const eng::Vector3 right = donut->transform()->right();
        rb->AddForce(eng::Vector2{right.x, right.y} * fBallSpeed);
    }
}

void GameModeDonut::CheckCount(const eng::Collision2D&) {
    DeleteDonutBall();
}

bool GameModeDonut::ClearShot() {
    if (cleared_) return false;
    // Set before any other work, so a call that comes back here during the cleanup returns at
    // once.
    cleared_ = true;
    GameMgr& g = gm();
    // The donut itself: the launch ball may have changed hands meanwhile.
    if (eng::GameObject* donut = objDonutBall.get()) {
        if (g.ObjFirstDownBall() == donut) g.set_ObjFirstDownBall(nullptr);
        eng::Destroy(donut);
    }
    objDonutBall = nullptr;
    if (objFirstBall) {
        g.set_ObjFirstDownBall(objFirstBall.get());
        objFirstBall->SetActive(true);
    }
    // The total goes back to the player's own balls: a list of 12 gives 12.
    if (_BallMgr) g.AllBallCount = static_cast<int>(_BallMgr->ListBall().size());
    if (mySkill) mySkill->SkillEnd();
    return true;
}

void GameModeDonut::DeleteDonutBall() {
    // Hands back just when this call did the clearing, so the turn is not handed back twice.
    if (ClearShot()) HandBackSameTurn();
}

void GameModeDonut::GameAgain() {
    if (ClearShot()) HandBackNextTurn();
}
