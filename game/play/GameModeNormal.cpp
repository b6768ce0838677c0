/*
 * Puts a played game back to its start: the managers restart first, then leftover skill objects
 * and honey are destroyed and character skills are reset. The touch calls and initFirst come last,
 * when that clearing is done.
 */
#include "play/GameModeNormal.h"

#include "blocks/BlockMgr.h"
#include "blocks/FreezeHoneyCtrl.h"
#include "characters/CharMgr.h"
#include "common/PlayNames.h"
#include "engine/core/Debug.h"
#include "play/BallMgr.h"
#include "play/UIMgr.h"

void GameModeNormal::ReStartGame() {
    GameMgr& g = gm();
    if (g.ObjGameOver) g.ObjGameOver->SetActive(false);
    if (::BallMgr* balls = g.BallMgr()) balls->RestartBallMgr();
    if (::BlockMgr* board = g.BlockMgr()) board->RestartBlockMgr();
    if (::UIMgr* ui = g.UIMgr()) ui->RestartUIMgr();
    for (auto* list : g.ListOneBlockSkill) {
        if (!list) continue;
        // Each entry leaves its list before its object is destroyed, so the loop also ends when an
        // entry is null. The lists themselves stay in place, emptied.
        while (!list->empty()) {
            eng::Ref<eng::GameObject> first = list->front();
            list->erase(list->begin());
            if (first) eng::Destroy(first.get());
        }
    }
    if (eng::GameObject* holder = eng::GameObject::Find(PlayNames::kFreezeAll))
        for (FreezeHoneyCtrl* honey : holder->GetComponentsInChildren<FreezeHoneyCtrl>(true))
            eng::Destroy(honey->gameObject());
    if (::CharMgr* chars = g.CharMgr())
        for (Character* c : chars->GetCharacter())
            if (c->skill) c->skill->initSkill();
    const size_t rows = g.BlockMgr() ? g.BlockMgr()->BlockParent.size() : 0;
    eng::Debug::Log("--reset ------- count =" + std::to_string(rows));
    SkillTouchBlock(true);
    TouchNotPossible();
    g.initFirst();
}
