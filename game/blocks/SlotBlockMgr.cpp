/*
 * Runs the machine that owns three reels. Each reel reports through CheckCount, which compares the
 * numbers and, on a match, marks the machine broken, pays out, shows the jackpot and hands the
 * machine back to the board. initBlock undoes all of that on the reels, so a pooled machine can be
 * played again.
 */
#include "blocks/SlotBlockMgr.h"

#include "blocks/BlockMgr.h"
#include "blocks/CoinBlockCtrl.h"
#include "blocks/ExplosionTextCtrl.h"
#include "blocks/SlotAniCtrl.h"
#include "blocks/SlotBlockCtrl.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "data/BlockPointData.h"
#include "data/DataMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

eng::Prefab SlotBlockMgr::Particle(const AniMgr& ani) const {
    return ani.objBlockHitParticle;
}

void SlotBlockMgr::AfterinitPop() {
    // One point is the fallback when the table or this block's row is missing.
    blockPoint = 1;
    DataMgr* data = DataMgr::Instance();
    if (const PointDataClass* row =
            data && data->DataPointBlock ? data->DataPointBlock->dicData.Find(strBlockName) : nullptr)
        blockPoint = row->point_block;
    SetbCheckBlock();
    gameObject()->SetActive(true);
}

void SlotBlockMgr::initSlot(SlotBlockCtrl& reel) {
    if (reel.skelAni) reel.skelAni->state().SetAnimation(0, "wait", true);
    reel.nNumber = 0;
    reel.SetText();
}

// Switches all box colliders of the reel together and keeps them solid, not triggers.
void SlotBlockMgr::SetCollider(SlotBlockCtrl& reel, bool on) {
    for (auto* box : reel.gameObject()->GetComponents<eng::BoxCollider2D>()) {
        box->set_isTrigger(false);
        box->set_enabled(on);
    }
}

// Blanks the reels and turns their colliders back on, as CheckCount switched them off at the
// jackpot. Empty reel slots are skipped.
void SlotBlockMgr::initBlock() {
    for (auto& reel : SlotCtrl)
        if (reel) {
            initSlot(*reel);
            SetCollider(*reel, true);
        }
}

void SlotBlockMgr::CheckCount() {
    // Paid once: a hit later in the same step must not number a reel of a pooled machine.
    if (isBreak() || !SlotCtrl[0] || !SlotCtrl[1] || !SlotCtrl[2]) return;
    const int n = SlotCtrl[0]->nNumber;
    // Three blank reels are equal too, so 0 must be ruled out before comparing.
    if (n == 0 || SlotCtrl[1]->nNumber != n || SlotCtrl[2]->nNumber != n) return;
    // Marked before anything is paid, so that another call finds the machine broken and returns at
    // the top.
    MarkBreak();
    for (auto& reel : SlotCtrl)
        SetCollider(*reel, false);
    PulsBlockPoint();
    DeleteSkillTurn();
    // The gold has to be worked out while the reels still show n, because initBlock sets them to
    // 0.
    float gold = CalcGold();
    GameMgr& g = *GameMgr::Instance();
    AniMgr* ani = g.AniMgr();
    if (ani && !ani->objSlot3GetAni.empty())
        if (eng::GameObject* fx = ComMethod::CreatePrefab(ani->objSlot3GetAni.path, transform()->position()))
            if (auto* jackpot = fx->GetComponent<SlotAniCtrl>()) {
                jackpot->initNumber(n);
                // The cast drops the fraction from the shown amount only: 37.5 reads as 37, while
                // the total has received 37.5.
                jackpot->initCoinNumber(static_cast<int>(gold));
                jackpot->PlayAni();
            }
    ExplosionTextCtrl::Spawn(gameObject(), "Ingame_TextEffect_Slotblox");
    if (BlockMgr* board = g.BlockMgr()) board->PushObjectOne(gameObject());
    if (SoundMgr* sound = g.SoundMgr()) sound->PlaySfxSound(SoundMgr::eSound::BlockDestroy_Slot);
}

// Adds the win to the running gold and returns it for display. With a turn gold of 2.5, reels on 7
// and nNumberGold 10, it pays 2.5 x 7 x 10 = 175.
float SlotBlockMgr::CalcGold() {
    GameMgr& g = *GameMgr::Instance();
    std::optional<float> unit = CoinBlockCtrl::TurnGold(g.GameLevel);
    // With no turn gold for this level nothing is added, but the label is still refreshed.
    if (!unit) {
        if (UIMgr* ui = g.UIMgr()) ui->SetGetGoldLabel();
        return 0;
    }
    const int n = SlotCtrl[0] ? SlotCtrl[0]->nNumber : 0;
    float gold = *unit * static_cast<float>(n) * static_cast<float>(nNumberGold);
    g.set_fGetGold(g.fGetGold() + gold);
    if (UIMgr* ui = g.UIMgr()) ui->SetGetGoldLabel();
    eng::Debug::Log("SlotCtrl[0].nNumber = " + std::to_string(n));
    eng::Debug::Log("turngold_private = " + std::to_string(*unit));
    eng::Debug::Log("getgold = " + std::to_string(gold));
    return gold;
}
