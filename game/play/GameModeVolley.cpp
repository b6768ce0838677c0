// The middle of a turn: the fire, the landings, the gathering and the recall.
#include "blocks/BlackHoleBaseCtrl.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"
#include "play/GameModeBase.h"
#include "play/UIMgr.h"

namespace {
// Leaves the ball kinematic, which is the mark CheckCount reads to ignore a second contact from a
// ball already counted.
void RestBall(eng::GameObject* ball, float rotationZ) {
    if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
        rb->set_isKinematic(true);
        rb->Sleep();
    }
    ball->transform()->set_rotationZ(rotationZ);
}
}  // namespace

// DoFireBall is the step a mode overrides; hiding the arrow and AfterFireBall still happen around
// it.
void GameModeBase::FireBall() {
    BallShineFalse();
    // FireBallRoutine: the guide goes, the mode prepares the volley, the launch starts.
    if (_BallMgr) _BallMgr->SetActiveArrow(false);
    DoFireBall();
    AfterFireBall();
}

void GameModeBase::DoFireBall() {
    GameMgr& g = gm();
    // Stored before the launch because a recall glides balls to this point, even when none has
    // landed yet.
    if (g.ObjFirstDownBall()) g.vecFirstBallDownPos = g.ObjFirstDownBall()->transform()->position();
    TouchNotPossible();
    if (_BallMgr) _BallMgr->FireBall();
}

void GameModeBase::AfterFireBall() {
    if (_BallMgr) _BallMgr->Random_2Mode();
}

// A ball counts as finished when it is down or disabled by a black hole: 10 balls are over at 8
// down and 2 disabled. Without a ball manager the volley never counts as over.
bool GameModeBase::isVolleyOver() const {
    if (!_BallMgr) return false;
    return static_cast<int>(_BallMgr->ListBall().size()) ==
           gm().DownBallCount() + BlackHoleBaseCtrl::nDisableBallCount;
}

bool GameModeBase::isBallSpeedUpState() const {
    if (!_BallMgr) return false;
    // Half is rounded down: 7 balls give 3. A single ball gives 0, which is refused below because
    // it would match a count of 0. The equality holds at that one count, not at the counts after
    // it.
    int half = static_cast<int>(static_cast<float>(_BallMgr->ListBall().size()) * 0.5f);
    return half > 0 && half == gm().DownBallCount() + BlackHoleBaseCtrl::nDisableBallCount;
}

void GameModeBase::LogVolleyCounts() const {
    eng::Debug::Log("_BallMgr.ListBall.Count " + std::to_string(_BallMgr ? _BallMgr->ListBall().size() : 0));
    eng::Debug::Log("GameMgr.Instance.DownBallCount" + std::to_string(gm().DownBallCount()));
    eng::Debug::Log(" BlackHoleBaseCtrl.nDisableBallCount" +
                    std::to_string(BlackHoleBaseCtrl::nDisableBallCount));
}

void GameModeBase::CheckCount(const eng::Collision2D& contact) {
    eng::Collider2D* collider = contact.collider();
    if (!collider || !collider->gameObject()->CompareTag(gm().strBallTag)) return;
    // A ball already at rest (landed or recalled) can report once more from the same step.
    if (auto* rb = contact.rigidbody(); rb && rb->isKinematic()) return;
    LandBall(contact.gameObject());
}

void GameModeBase::LandBall(eng::GameObject* ball, float rotationZ) {
    if (!ball) return;
    RestBall(ball, rotationZ);
    eng::Vector3 p = ball->transform()->position();
    // The height is set before the check below, which may store this position as the gathering
    // point.
    ball->transform()->set_position({p.x, gm().fBallPosY, p.z});
    DownCollisionCountCheck(ball);
}

void GameModeBase::DownCollisionCountCheck(eng::GameObject* ball) {
    GameMgr& g = gm();
    // The first ball down is counted at once and becomes the gathering point, so the next landing
    // already takes the other branch.
    if (g.DownBallCount() == 0) {
        g.set_ObjFirstDownBall(ball);
        g.vecFirstBallDownPos = ball->transform()->position();
        CheckFirstBallDown();
    } else {
        MoveBallToFirstball(ball);
    }
}

void GameModeBase::CheckFirstBallDown() {
    gm().set_DownBallCount(gm().DownBallCount() + 1);
    // A volley of one ball ends here, since no other ball will arrive to end it.
    if (isVolleyOver()) {
        LogVolleyCounts();
        GameAgain();
    }
}

void GameModeBase::MoveBallToFirstball(eng::GameObject* ball) {
    eng::GameObject* launch = gm().ObjFirstDownBall();
    auto* c = ball->GetComponent<BallCtrl>();
    if (!c) return;
    eng::Vector3 to = launch ? launch->transform()->position() : gm().vecFirstBallDownPos;
    // The mode can be destroyed before the glide ends, as GameModePudding does in its GameAgain,
    // so the callback checks the reference first.
    eng::Ref<GameModeBase> self(this);
    c->Glide(to, kGatherSeconds, [self](eng::GameObject* b) {
        if (self) self->CheckAllBallDown(b);
    });
}

// Later balls are counted on arrival, not on landing, so the turn can't end while one is still
// gliding. They are hidden here, and the first ball stays to mark the spot.
void GameModeBase::CheckAllBallDown(eng::GameObject* ball) {
    gm().set_DownBallCount(gm().DownBallCount() + 1);
    ball->SetActive(false);
    if (isVolleyOver()) {
        LogVolleyCounts();
        GameAgain();
    } else if (isBallSpeedUpState() && _BallMgr) {
        _BallMgr->speed = BallMgr::kSpeedUp;
        _BallMgr->BallSpeedUp();
    }
}

void GameModeBase::GameAgain() {
    GameStart();
}

void GameModeBase::BallReturn() {
    TouchNotPossible();
    SkillTouchBlock(true);
    if (_UIMgr) _UIMgr->NotTouchReturnBtn();
    // Firing stops before the balls are collected, so the loop below works on a settled list.
    if (_BallMgr) _BallMgr->StopFireBall();
    nReturnBallCount = 0;
    if (!_BallMgr) return;
    // A copy: a recall that ends the volley starts the next turn, which may add balls.
    auto balls = _BallMgr->ListBall();
    for (auto& ref : balls) {
        eng::GameObject* ball = ref.get();
        if (!ball) continue;
        if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) {
            rb->Sleep();
            rb->set_isKinematic(true);
        }
        // A ball may still be gliding to the gathering point; that glide is stopped before the
        // recall starts its own.
        if (auto* c = ball->GetComponent<BallCtrl>()) c->StopGlide();
        ball->transform()->set_rotationZ(0);
        // Visible balls glide back and are counted on arrival, while hidden ones are moved and
        // counted at once. With 10 balls and 4 hidden, 4 are counted in this loop and 6 as their
        // glides end.
        if (ball->activeSelf())
            ReturnBall(ball);
        else
            ReturnActiveFalseBall(ball);
    }
}

void GameModeBase::ReturnBall(eng::GameObject* ball) {
    auto* c = ball->GetComponent<BallCtrl>();
    if (!c) return;
    eng::Ref<GameModeBase> self(this);
    c->Glide(gm().vecFirstBallDownPos, kRecallSeconds, [self](eng::GameObject* b) {
        if (self) self->ReturnBallCheck(b);
    });
}

void GameModeBase::ReturnActiveFalseBall(eng::GameObject* ball) {
    eng::Vector3 to = gm().vecFirstBallDownPos;
    ball->transform()->set_position({to.x, to.y, ball->transform()->position().z});
    ReturnBallCheck(ball);
}

void GameModeBase::ReturnBallCheck(eng::GameObject* ball) {
    // The recall has its own count, apart from DownBallCount, and the turn ends when it equals the
    // size of the ball list.
    nReturnBallCount += 1;
    if (ball != gm().ObjFirstDownBall()) ball->SetActive(false);
    if (_BallMgr && nReturnBallCount == static_cast<int>(_BallMgr->ListBall().size())) GameAgain();
}
