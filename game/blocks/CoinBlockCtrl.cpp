/*
 * Pays out a broken coin block: the break is marked, gold is added to the running total in GameMgr
 * and its label refreshed, the burst starts with the paid amount, and the break ends. A missing
 * burst template does not stop the payment. The unit comes from a table lookup that GoldBlockCtrl
 * shares.
 */
#include "blocks/CoinBlockCtrl.h"

#include "blocks/BlockMgr.h"
#include "blocks/Coin_explodeCtrl.h"
#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "data/DataMgr.h"
#include "data/GoldLevelData.h"
#include "engine/core/Debug.h"
#include "play/GameMgr.h"
#include "play/UIMgr.h"

void CoinBlockCtrl::DoinitPop(eng::Transform*, PoolMgr::BlockType, int cell) {
    transform()->set_position(CellPos(cell));
    strBlockName = "prob1block_coin";
}

std::optional<float> CoinBlockCtrl::TurnGold(int turn) {
    DataMgr* data = DataMgr::Instance();
    if (!data || !data->DataGoldLevel) return std::nullopt;
    // Walks down to 1, so with rows at 1 and 5 a turn of 7 takes row 5; a turn below 1 finds
    // nothing.
    for (int key = turn; key >= 1; --key)
        if (const GoldLevelDataClass* row = data->DataGoldLevel->dicData.Find(key))
            return row->turngold_private;
    return std::nullopt;
}

int CoinBlockCtrl::CalcGold() {
    GameMgr& g = *GameMgr::Instance();
    std::optional<float> unit = TurnGold(g.GameLevel);
    if (!unit) {
        if (UIMgr* ui = g.UIMgr()) ui->SetGetGoldLabel();
        return 0;
    }
    float gold = *unit * static_cast<float>(nNumberGold);
    eng::Debug::Log("turngold_private = " + std::to_string(*unit));
    eng::Debug::Log("getgold = " + std::to_string(gold));
    // The total keeps the fraction and only the answer is cut: a unit of 1.25 adds 37.5 and
    // returns 37.
    g.set_fGetGold(g.fGetGold() + gold);
    if (UIMgr* ui = g.UIMgr()) ui->SetGetGoldLabel();
    return static_cast<int>(gold);
}

void CoinBlockCtrl::StartHpZeorAction() {
    MarkBreak();
    int gold = CalcGold();
    AniMgr* ani = GameMgr::Instance()->AniMgr();
    if (ani && !ani->objCoinExplode.empty())
        if (eng::GameObject* burst =
                ComMethod::CreatePrefab(ani->objCoinExplode.path, transform()->position()))
            if (auto* c = burst->GetComponent<Coin_explodeCtrl>()) c->PlayAnimation(gold);
    EndHpZeorAction();
}

void CoinBlockCtrl::GetBlock_Marshmellow() {
    if (BlockMgr* board = GameMgr::Instance()->BlockMgr()) board->PushObjectOne(gameObject());
}
