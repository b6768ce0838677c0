/*
 * Pays one gold unit when a ball enters the coin's trigger or a bomb hits it, then plays the
 * pick-up and hands the coin back to the board. Both paths test the break mark and set it before
 * paying, so a second contact during the animation pays nothing. CoinGetEndAnimation follows the
 * animation's end, or comes directly when there is no skeleton.
 */
#include "blocks/GoldBlockCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/CoinBlockCtrl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void GoldBlockCtrl::DoinitPop(eng::Transform* parent, PoolMgr::BlockType, int cell) {
    eng::Vector3 c = CellPos(cell);
    // The cell gives x and z, but the height is the parent's; the cell's own y serves only without
    // a parent.
    float y = parent ? parent->position().y : c.y;
    transform()->set_position({c.x, y, c.z});
}

void GoldBlockCtrl::initBlock() {
    BlockBaseCtrl::initBlock();
    SetBoxCollider(true);
}

void GoldBlockCtrl::SetBoxCollider(bool on) {
    for (auto* box : gameObject()->GetComponents<eng::BoxCollider2D>()) {
        box->set_isTrigger(true);
        box->set_enabled(on);
    }
}

void GoldBlockCtrl::CheckBall(eng::GameObject* ball) {
    if (!isBall(ball) || isBreak()) return;
    MarkBreak();
    ReduceHp(ball);
    PlaySound();
    // Paid before the coin may go back to its pool.
    CalcGold();
    SetBoxCollider(false);
    CoinGetAnimation();
}

void GoldBlockCtrl::HitBomb(int) {
    if (isBreak()) return;
    MarkBreak();
    PlaySound();
    // Paid before the coin may go back to its pool.
    CalcGold();
    SetBoxCollider(false);
    CoinGetAnimation();
}

void GoldBlockCtrl::OnTriggerEnter2D(eng::Collider2D& other) {
    // A collider may sit on a child object, so the object with the rigidbody is the one tested as
    // a ball.
    eng::Rigidbody2D* body = other.attachedRigidbody();
    CheckBall(body ? body->gameObject() : other.gameObject());
}

void GoldBlockCtrl::CoinGetAnimation() {
    GameMgr& g = *GameMgr::Instance();
    if (SoundMgr* sound = g.SoundMgr()) sound->PlaySfxSound(SoundMgr::eSound::GetItem_AddCoin);
    if (!CoinAni) {
        CoinGetEndAnimation();
        return;
    }
    auto entry = CoinAni->state().SetAnimation(0, "get", false);
    eng::Ref<GoldBlockCtrl> self = this;
    entry->Complete.AddOnce([self](eng::TrackEntry&) {
        if (self) self->CoinGetEndAnimation();
    });
}

void GoldBlockCtrl::CalcGold() {
    GameMgr& g = *GameMgr::Instance();
    if (std::optional<float> unit = CoinBlockCtrl::TurnGold(g.GameLevel))
        g.set_fGetGold(g.fGetGold() + *unit);
    if (UIMgr* ui = g.UIMgr()) ui->SetGetGoldLabel();
}

void GoldBlockCtrl::CoinGetEndAnimation() {
    if (BlockMgr* board = GameMgr::Instance()->BlockMgr()) board->PushObjectOne(gameObject());
}
