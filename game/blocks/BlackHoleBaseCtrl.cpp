/*
 * Takes balls out of the volley on contact and keeps the volley's count right without them.
 * OnTriggerEnter2D finds the ball's object, and DisableBall hides it and adds one to
 * nDisableBallCount, a static count shared by the holes. GameStartCheck then compares that count
 * plus the balls already down with the full number, and calls GameAgain on the mode when they
 * match.
 */
#include "blocks/BlackHoleBaseCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/ChameleonCtrl.h"
#include "blocks/ExplosionTextCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallMgr.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

void BlackHoleBaseCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
}

void BlackHoleBaseCtrl::initBlock() {
    listExplsionText.clear();
    BlockBaseCtrl::initBlock();
    isHit = false;
}

void BlackHoleBaseCtrl::SetBoxCollider(bool on) {
    for (auto* box : gameObject()->GetComponents<eng::BoxCollider2D>()) {
        box->set_isTrigger(true);
        box->set_enabled(on);
    }
}

void BlackHoleBaseCtrl::HitBomb(int) {
    // Removed once: a second blast in the same volley finds it in the pool already.
    if (isBreak()) return;
    MarkBreak();
    PlaySound();
    BlockMgr* board = GameMgr::Instance()->BlockMgr();
    if (!board) return;
    // A chameleon linked to the hole goes back to the pool with it, or it would stay on the board
    // alone.
    if (ChameleonCtrl* cham = chamelCtrl()) board->PushObjectOne(cham->gameObject());
    board->PushObjectOne(gameObject());
}

void BlackHoleBaseCtrl::GetBlock_Marshmellow() {
    set_BlockHp(0);
    HitBomb(0);
}

void BlackHoleBaseCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Rigidbody2D* body = other.attachedRigidbody();
    DisableBall(body ? body->gameObject() : other.gameObject());
}

void BlackHoleBaseCtrl::DisableBall(eng::GameObject* ball) {
    // A ball that is already inactive is out of play, so a second contact cannot count it twice.
    if (!isBall(ball) || isBreak() || !ball->activeSelf()) return;
    isHit = true;
    ReduceHp(ball);
    PlaySound();
    if (listExplsionText.size() < kMaxTexts) {
        ExplosionTextCtrl* text = ExplosionTextCtrl::Spawn(gameObject(), "Ingame_TextEffect_Blackhole");
        listExplsionText.push_back(text ? text->gameObject() : nullptr);
    } else {
        listExplsionText.pop_front();
    }
    if (animator) animator->SetTrigger("DoHit");
    GameMgr& g = *GameMgr::Instance();
    if (BallMgr* balls = g.BallMgr()) balls->initOneBallPosition(ball);
    ball->SetActive(false);
    ++nDisableBallCount;
    GameStartCheck();
}

void BlackHoleBaseCtrl::GameStartCheck() {
    GameMgr& g = *GameMgr::Instance();
    // With 10 balls, 7 down and 3 swallowed, 10 equals 7 + 3 and the mode goes on; with 2
    // swallowed the volley still runs.
    if (g.AllBallCount != g.DownBallCount() + nDisableBallCount) return;
    if (GameModeBase* mode = g.GameMode()) mode->GameAgain();
}
