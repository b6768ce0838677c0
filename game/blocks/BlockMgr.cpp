#include "blocks/BlockMgr.h"

#include "blocks/ParentBlockCtrl.h"
#include "engine/core/Debug.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"

void BlockMgr::Start() {
    for (int i = 0; i < 7; ++i)
        VecNewBlockPos.push_back({-299.5f + 100.f * i, 419.5f, 0});
    StartCoroutine(FadeIn());
}

eng::Routine BlockMgr::FadeIn() {
    co_await eng::WaitForSeconds{1.f};
    GameMgr::Instance()->initFirst();
}

void BlockMgr::NewDownBlock() {
    eng::Debug::Log("Logic NewDownBlock");
    StartCoroutine(MoveDown());
}

eng::Routine BlockMgr::MoveDown() {
    // The witch's jump, then the move of the rows.
    co_await eng::WaitForSeconds{0.53f + 0.65f};
    if (GameModeBase* mode = GameMgr::Instance()->GameMode()) mode->GameOverCheck();
}

void BlockMgr::PushObjectOne(eng::GameObject* obj) {
    if (auto* pool = GameMgr::Instance()->PoolMgr()) pool->PushObject(obj);
}
