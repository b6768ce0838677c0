/*
 * Turns contact with a ball or a bomb into one extra ball and flies the block to the ball counter.
 * CheckBall and HitBomb add the ball at once and end in FinishMoveTo; MovePlusBlock flies first
 * and adds it on arrival, in PlusBall. All three check and set the break mark, so a block pays
 * once until it is reset.
 */
#include "blocks/PlusBallBlockCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/ExplosionTextCtrl.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

void PlusBallBlockCtrl::Start() {
    BlockBaseCtrl::Start();
    _objTarget = eng::GameObject::Find(PlayNames::kUIBallPos);
}

void PlusBallBlockCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
}

void PlusBallBlockCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    SetBoxCollider(true);
    // A block pooled in mid-spin would otherwise come back tilted.
    transform()->set_localRotationZ(0);
}

void PlusBallBlockCtrl::SetBoxCollider(bool on) {
    for (auto* box : gameObject()->GetComponents<eng::BoxCollider2D>()) {
        // As triggers, the boxes report a ball without deflecting it.
        box->set_isTrigger(true);
        box->set_enabled(on);
    }
}

eng::Vector2 PlusBallBlockCtrl::TargetPos() const {
    // With no counter found, the block flies to its own place, so the completion step still runs
    // and returns it to the board.
    if (!_objTarget) {
        eng::Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    eng::Vector3 p = _objTarget->transform()->position();
    return {p.x, p.y};
}

void PlusBallBlockCtrl::Spin() {
    // A loop count of -1 has no end, so FinishMoveTo has to stop the spin.
    eng::Tween::RotateBy(gameObject(), kSpinTurns * 360, 1)
        .Speed(kSpinDegreesPerSecond)
        .Loop(eng::LoopType::Restart, -1);
}

void PlusBallBlockCtrl::FlyToCounter() {
    eng::Tween::MoveTo(gameObject(), TargetPos(), kFlightSeconds)
        .Ease(eng::Ease::InBack)
        .OnComplete(this, [this] { FinishMoveTo(); });
}

void PlusBallBlockCtrl::CheckBall(eng::GameObject* ball) {
    if (!isBall(ball) || isBreak()) return;
    MarkBreak();
    ReduceHp(ball);
    PlaySound();
    GameMgr& g = *GameMgr::Instance();
    g.set_PlusBallCount(g.PlusBallCount() + 1);
    // The boxes are off for the flight, so the moving block meets no more balls.
    SetBoxCollider(false);
    ExplosionTextCtrl::Spawn(gameObject(), "Ingame_TextEffect_Ball");
    Spin();
    FlyToCounter();
}

// Works like a ball hit, but without ReduceHp and the text effect.
void PlusBallBlockCtrl::HitBomb(int) {
    if (isBreak()) return;
    MarkBreak();
    PlaySound();
    GameMgr& g = *GameMgr::Instance();
    g.set_PlusBallCount(g.PlusBallCount() + 1);
    SetBoxCollider(false);
    Spin();
    FlyToCounter();
}

void PlusBallBlockCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Rigidbody2D* body = other.attachedRigidbody();
    CheckBall(body ? body->gameObject() : other.gameObject());
}

void PlusBallBlockCtrl::FinishMoveTo() {
    eng::Tween::Stop(gameObject());
    GameMgr& g = *GameMgr::Instance();
    // The block goes back before EndLineObject runs, so the row no longer holds it when the mode
    // looks.
    if (BlockMgr* board = g.BlockMgr()) board->PushObjectOne(gameObject());
    // Its row may have reached the end line meanwhile and waits for it to leave.
    if (GameModeBase* mode = g.GameMode()) mode->EndLineObject();
}

void PlusBallBlockCtrl::MovePlusBlock() {
    if (isBreak()) return;
    // The boxes stay on during this flight; the break mark is what makes CheckBall and HitBomb
    // ignore the block.
    MarkBreak();
    eng::Tween::MoveTo(gameObject(), TargetPos(), kFlightSeconds)
        .Ease(eng::Ease::InBack)
        .OnComplete(this, [this] { PlusBall(); });
}

void PlusBallBlockCtrl::PlusBall() {
    eng::Debug::Log("PlusBall");
    GameMgr& g = *GameMgr::Instance();
    // The ball is counted here because MovePlusBlock didn't add it at the start.
    g.set_PlusBallCount(g.PlusBallCount() + 1);
    if (BlockMgr* board = g.BlockMgr()) board->PushObjectOne(gameObject());
    if (GameModeBase* mode = g.GameMode()) mode->EndLineObject();
}
