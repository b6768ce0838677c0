#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "blocks/BlockBaseCtrl.h"
#include "blocks/BlockMgr.h"
#include "blocks/CalcBlock.h"
#include "blocks/ParentBlockCtrl.h"
#include "blocks/PoolMgr.h"
#include "characters/CharClasses.h"
#include "characters/CharMgr.h"
#include "characters/Character.h"
#include "characters/Skill.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "play/BallCtrl.h"
#include "play/GameMgr.h"
#include "play/GameModeBase.h"
#include "tests/game/GameHarness.h"

// The real game scene, started and waiting for the first aim, with helpers to lay out rows by hand.
class BlocksTest : public ::testing::Test {
  protected:
    using BT = PoolMgr::BlockType;

    void SetUp() override {
        h = std::make_unique<GameHarness>();
        h->LoadScene("Play");
        ASSERT_TRUE(h->RunUntil([] { return GameMgr::Instance()->GameLevel >= 1; }, 600));
        ASSERT_TRUE(h->RunUntil([this] { return h->HasLog("Logic TouchPossible"); }, 600));
    }

    GameMgr& gm() { return *GameMgr::Instance(); }
    BlockMgr& board() { return *gm().BlockMgr(); }
    PoolMgr& pool() { return *gm().PoolMgr(); }
    CalcBlock& calc() { return *gm().CalcBlock(); }

    // Empties the board and the pools' borrowers.
    void ClearBoard() {
        board().RestartBlockMgr();
        h->Step();
    }

    // A row on the board with `linesLeft` moves to go, standing where it would stand then.
    ParentBlockCtrl* Row(int linesLeft) {
        ParentBlockCtrl* row = board().PopParent();
        row->ParentNum = linesLeft;
        eng::Vector3 p = row->transform()->position();
        row->transform()->set_position({p.x, 419.5f - 100.f * static_cast<float>(8 - linesLeft), p.z});
        return row;
    }

    BlockBaseCtrl* Place(BT kind, ParentBlockCtrl* row, int cell) {
        eng::GameObject* obj = board().SetActiveBlock(kind, cell, row->transform());
        return obj ? obj->GetComponent<BlockBaseCtrl>() : nullptr;
    }

    // An object that counts as a ball, hitting with `power`.
    eng::GameObject* Ball(int power = 1) {
        eng::GameObject* b = eng::GameObject::Create("TestBall");
        b->set_tag("BALL");
        auto* c = b->AddComponent<BallCtrl>();
        c->BallPower = power;
        c->BallPowerData = power;
        return b;
    }

    // A deck character whose skill counter stands at `turn`.
    Skill* DeckSkill(int turn) {
        eng::GameObject* parent = eng::GameObject::Find("CharacterParent");
        eng::GameObject* ch = eng::GameObject::Create("TestChar", parent);
        auto* c = ch->AddComponent<CookieChar>();
        eng::GameObject* s = eng::GameObject::Create("Skill", ch);
        Skill* skill = s->AddComponent<Skill>();
        skill->SkillTurn = turn;
        c->skill = skill;
        return skill;
    }

    static std::string Text(const BlockBaseCtrl& b) {
        auto* mesh = b.objText ? b.objText->GetComponent<eng::TextMesh>() : nullptr;
        return mesh ? mesh->text() : std::string();
    }

    bool InPool(const eng::GameObject* obj) {
        int n = 0;
        for (auto& r : pool().listObjBlock)
            if (r.get() == obj) ++n;
        for (auto& r : pool().listParentObject)
            if (r.get() == obj) ++n;
        EXPECT_LE(n, 1) << "an object sits in a pool twice";
        return n == 1;
    }

    std::unique_ptr<GameHarness> h;
};
