#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BallSkillSupport.h"
#include "blocks/BlackHoleBaseCtrl.h"
#include "characters/ChocoBallCtrl.h"
#include "characters/GameModeChocolateBall.h"
#include "characters/GameModeCookie.h"
#include "characters/GameModeMacaron.h"
#include "characters/GameModeMilkTea.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "play/BallCtrl.h"
#include "play/BallMgr.h"

using balltest::Family;
using balltest::kChocolate;
using balltest::kCookie;
using balltest::kMacaron;
using balltest::kMilkTea;
using balltest::SetPower;
using balltest::UseAndWait;
using boardtest::BoardScene;
using boardtest::BT;
using Phase = eng::test::Harness::Phase;
using Kind = GameMgr::ModeName;

namespace {

struct Member {
    int id;
    const char* mode;
    Kind kind;
    // The player fires the skill's balls (the cookies leave by themselves).
    bool aimed;
};
const Member kMembers[] = {{kChocolate, GameModeChocolateBall::kName, Kind::Chocoball, true},
                           {kCookie, GameModeCookie::kName, Kind::Cookie, false},
                           {kMilkTea, GameModeMilkTea::kName, Kind::Milktea, true},
                           {kMacaron, GameModeMacaron::kName, Kind::Macaron, true}};

void Fire(BoardScene& s, float degrees) {
    const eng::Vector3 from = s.gm()->ObjFirstDownBall()->transform()->position();
    const float r = degrees * eng::Mathf::Deg2Rad;
    eng::Vector3 p =
        eng::Camera::main()->WorldToScreenPoint({from.x + 300 * std::cos(r), from.y + 300 * std::sin(r), 0});
    s.h.Touch(Phase::Began, {p.x, p.y});
    s.h.Step();
    s.h.Touch(Phase::Ended, {p.x, p.y});
    s.h.Step();
}

// Every ball object under "AllBall" is one of the player's list.
bool NoStrayBalls(BoardScene& s) {
    eng::GameObject* all = eng::GameObject::Find("AllBall");
    size_t children = 0;
    for (eng::Transform* t : all->transform()->children())
        if (t->gameObject()->GetComponent<BallCtrl>()) ++children;
    return children == s.gm()->BallMgr()->ListBall().size();
}

}  // namespace

// A recall, whenever it comes, ends the skill's volley with the next turn: before the fire and in flight
// the balls gather where the turn began (the cookies leave the player's balls where they rest); after a
// landing, at the first landing point.
TEST(BallSkillModes, RecallTable) {
    enum class When { BeforeFire, InFlight, AfterLanding };
    for (const Member& m : kMembers)
        for (When when : {When::BeforeFire, When::InFlight, When::AfterLanding}) {
            if (!m.aimed && when == When::BeforeFire) continue;
            SCOPED_TRACE(std::string(m.mode) + " " + std::to_string(static_cast<int>(when)));
            BoardScene s({m.id});
            s.ClearBoard();
            SetPower(s, 6);
            s.skill()->SkillLevelData = 100;
            const int turn = s.gm()->GameLevel;
            const size_t mine = s.gm()->BallMgr()->ListBall().size();
            const float startX = s.gm()->ObjFirstDownBall()->transform()->position().x;
            ASSERT_TRUE(UseAndWait(s));
            EXPECT_EQ(s.mode()->gameObject()->name(), m.mode);
            EXPECT_EQ(s.gm()->eModeName, m.kind);
            if (m.aimed && when != When::BeforeFire) Fire(s, 62);
            float expectedX = startX;
            if (when == When::InFlight) {
                s.h.RunFor(0.1f);
                ASSERT_EQ(s.gm()->DownBallCount(), 0);
            } else if (when == When::AfterLanding) {
                ASSERT_TRUE(s.h.RunUntil([&] { return s.gm()->DownBallCount() >= 1; }, 1200));
                ASSERT_NE(s.mode(), s.gm()->GMNormal.get());
                if (m.aimed) expectedX = s.gm()->vecFirstBallDownPos.x;
            }
            s.ui()->ReturnBallButton();
            ASSERT_TRUE(s.WaitForAim());
            EXPECT_EQ(s.gm()->GameLevel, turn + 1);
            EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
            EXPECT_EQ(s.gm()->eModeName, Kind::None);
            EXPECT_FALSE(s.skill()->bSkillCurrentUse());
            EXPECT_EQ(s.gm()->BallMgr()->ListBall().size(), mine);
            const eng::Vector3 launch = s.gm()->ObjFirstDownBall()->transform()->position();
            EXPECT_NEAR(launch.x, expectedX, 0.5f);
            EXPECT_FLOAT_EQ(launch.y, -406.f);
            EXPECT_FALSE(eng::GameObject::Find(m.mode));
            EXPECT_TRUE(NoStrayBalls(s));
        }
}

// A use whose share is below one ball ends at once: the turn goes on in the normal mode, aim open.
TEST(BallSkillModes, AUseWithoutBallsEndsAtOnce) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.mode);
        BoardScene s({m.id});
        SetPower(s, 1);
        s.skill()->SkillLevelData = 50;
        const int turn = s.gm()->GameLevel;
        eng::GameObject* launch = s.gm()->ObjFirstDownBall();
        const size_t mine = s.gm()->BallMgr()->ListBall().size();
        s.Use();
        ASSERT_TRUE(s.RunUse(600));
        EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
        EXPECT_EQ(s.gm()->eModeName, Kind::None);
        EXPECT_TRUE(s.aimOpen());
        EXPECT_EQ(s.gm()->ObjFirstDownBall(), launch);
        EXPECT_TRUE(launch->activeSelf());
        EXPECT_EQ(s.gm()->BallMgr()->ListBall().size(), mine);
        EXPECT_EQ(s.gm()->AllBallCount, static_cast<int>(mine));
        EXPECT_EQ(s.skill()->SkillTurn, s.skill()->SkillTurnData);
        s.h.Step();
        EXPECT_FALSE(eng::GameObject::Find(m.mode));
        EXPECT_EQ(s.gm()->GameLevel, turn);
    }
}

// A restart in the middle of each volley ends the skill first: the player's balls come back before the new
// game builds its own, no skill ball is left, the blocks are as they were, the mode object is gone.
TEST(BallSkillModes, RestartDuringEachMode) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.mode);
        BoardScene s({m.id});
        s.ClearBoard();
        BlockBaseCtrl* block = s.Place(BT::eBlock, s.Row(5), 3, 500);
        BlockBaseCtrl* ghost = s.Place(BT::eGhost, s.Row(5), 5, 500);
        ASSERT_TRUE(block && ghost);
        SetPower(s, 8);
        s.skill()->SkillLevelData = 100;
        ASSERT_TRUE(UseAndWait(s));
        if (m.aimed) Fire(s, 75);
        s.h.RunFor(0.15f);
        ASSERT_NE(s.mode(), s.gm()->GMNormal.get());
        s.mode()->ReStart();
        EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
        EXPECT_EQ(s.gm()->eModeName, Kind::None);
        EXPECT_FALSE(s.skill()->bSkillCurrentUse());
        EXPECT_TRUE(Family(s)->ListSkillBall.empty());
        EXPECT_FALSE(block->GetComponent<eng::Collider2D>()->isTrigger());
        EXPECT_TRUE(ghost->GetComponent<eng::Collider2D>()->isTrigger());
        ASSERT_TRUE(s.WaitForAim());
        EXPECT_FALSE(eng::GameObject::Find(m.mode));
        EXPECT_EQ(s.gm()->GameLevel, 1);
        EXPECT_TRUE(NoStrayBalls(s));
        for (auto& b : s.gm()->BallMgr()->ListBall())
            EXPECT_FALSE(b->GetComponent<ChocoBallCtrl>());
        EXPECT_EQ(s.gm()->AllBallCount, static_cast<int>(s.gm()->BallMgr()->ListBall().size()));
        EXPECT_EQ(s.skill()->SkillTurn, s.skill()->SkillTurnData);
        // The new game plays on: a normal volley ends with the next turn.
        s.ui()->ReturnBallButton();
        ASSERT_TRUE(s.WaitForAim());
        EXPECT_EQ(s.gm()->GameLevel, 2);
    }
}

// Milk balls pass the ordinary blocks; the kinds a ball must still meet keep their contact, and at the
// volley's end each block has its own setting back: a ghost stays a trigger.
TEST(BallSkillModes, MilkTeaLeavesEachBlockItsOwnCollider) {
    struct Case {
        BT kind;
        int cell;
        bool during;
    };
    const Case cases[] = {{BT::eBlock, 0, true},
                          {BT::eGhost, 1, true},
                          {BT::eBlackHole, 2, true},
                          {BT::ePlusBlock, 3, true},
                          {BT::eGoldBlock, 4, true}};
    BoardScene s({kMilkTea});
    s.ClearBoard();
    ParentBlockCtrl* row = s.Row(4);
    ParentBlockCtrl* slotRow = s.Row(6);
    std::vector<BlockBaseCtrl*> blocks;
    for (const Case& c : cases) {
        blocks.push_back(s.Place(c.kind, row, c.cell, 900));
        ASSERT_TRUE(blocks.back()) << static_cast<int>(c.kind);
    }
    BlockBaseCtrl* slot = s.Place(BT::eSlot3Block, slotRow, 2, 900);
    ASSERT_TRUE(slot);
    auto triggers = [](BlockBaseCtrl* b) {
        std::vector<bool> out;
        for (eng::Collider2D* c : b->gameObject()->GetComponentsInChildren<eng::Collider2D>(true))
            out.push_back(c->isTrigger());
        return out;
    };
    std::vector<std::vector<bool>> own;
    for (BlockBaseCtrl* b : blocks)
        own.push_back(triggers(b));
    const std::vector<bool> slotOwn = triggers(slot);
    SetPower(s, 5);
    s.skill()->SkillLevelData = 100;
    ASSERT_TRUE(UseAndWait(s));
    ASSERT_TRUE(dynamic_cast<GameModeMilkTea*>(s.mode()));
    EXPECT_FLOAT_EQ(s.gm()->ObjFirstDownBall()->transform()->localRotationZ(), 90.f);
    for (size_t i = 0; i < blocks.size(); ++i)
        for (bool t : triggers(blocks[i]))
            EXPECT_EQ(t, cases[i].during) << static_cast<int>(cases[i].kind);
    EXPECT_EQ(triggers(slot), slotOwn);
    s.ui()->ReturnBallButton();
    ASSERT_TRUE(s.WaitForAim());
    for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(triggers(blocks[i]), own[i]) << static_cast<int>(cases[i].kind);
    EXPECT_EQ(triggers(slot), slotOwn);
}

// Swallowed balls count toward the end: a chocolate volley lost wholly into a black hole ends with the
// next turn like one that lands.
TEST(BallSkillModes, ABlackHoleSwallowsTheWholeVolley) {
    BoardScene s({kChocolate});
    s.ClearBoard();
    SetPower(s, 5);
    s.skill()->SkillLevelData = 100;
    const float x = s.gm()->ObjFirstDownBall()->transform()->position().x;
    const int cell = static_cast<int>(std::lround((x + 300.f) / 100.f));
    ASSERT_TRUE(s.Place(BT::eBlackHole, s.Row(2), std::clamp(cell, 0, 6), 500));
    const int turn = s.gm()->GameLevel;
    ASSERT_TRUE(UseAndWait(s));
    EXPECT_EQ(s.gm()->AllBallCount, 5);
    Fire(s, 90);
    int swallowed = 0, down = 0;
    ASSERT_TRUE(s.h.RunUntil(
        [&] {
            swallowed = std::max(swallowed, BlackHoleBaseCtrl::nDisableBallCount);
            down = std::max(down, s.gm()->DownBallCount());
            return !s.skill()->bSkillCurrentUse();
        },
        1200));
    // The last swallow starts the next turn in the same frame, which clears the count: none landed.
    EXPECT_GE(swallowed, 4);
    EXPECT_EQ(down, 0);
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
}

// A new player's first game has no tutorial object on the board: the chocolate ball takes the first level's
// value, not the character's.
TEST(BallSkillModes, ChocolateBallWithoutTheTutorialObject) {
    endtest::EndScene e;
    UserData::set_Tutorial(TutorialClass{});
    e.Start();
    ASSERT_FALSE(eng::GameObject::Find("Tutorial"));
    std::vector<Character*> chars = e.chars();
    ASSERT_EQ(chars.size(), 1u);
    auto* k = dynamic_cast<CreateBallSkill*>(chars[0]->skill.get());
    ASSERT_TRUE(k);
    SetPower(e, 10);
    k->SkillLevelData = 500;
    k->MinusSkillTurn(100000);
    e.mode()->SkillRoutine();
    k->ActiveSkill();
    ASSERT_TRUE(e.h.RunUntil([&] { return !k->ListSkillBall.empty() || !k->bSkillCurrentUse(); }, 600));
    const float first = DataMgr::Instance()->DataLevel->dicLevelData.Find(1)->Chocolate_ball;
    EXPECT_EQ(static_cast<int>(k->ListSkillBall.size()), static_cast<int>(10 * first / 100));
}

// An arrow made a trigger lets the milk balls through on their line, and still takes their hits.
TEST(BallSkillModes, MilkBallsPassArrowsUnturned) {
    BoardScene s({kMilkTea});
    s.ClearBoard();
    SetPower(s, 3);
    s.skill()->SkillLevelData = 100;
    const float x = s.gm()->ObjFirstDownBall()->transform()->position().x;
    const int cell = std::clamp(static_cast<int>(std::lround((x + 300.f) / 100.f)), 0, 6);
    BlockBaseCtrl* arrow = s.Place(BT::eArrow_0, s.Row(3), cell, 900);
    ASSERT_TRUE(arrow);
    const float arrowY = arrow->transform()->position().y;
    ASSERT_TRUE(UseAndWait(s));
    Fire(s, 90);
    eng::Ref<eng::GameObject> first = s.gm()->ObjFirstDownBall();
    float drift = 0;
    ASSERT_TRUE(s.h.RunUntil(
        [&] {
            if (!first) return true;
            drift = std::max(drift, std::fabs(first->transform()->position().x - x));
            return first->transform()->position().y > arrowY + 80;
        },
        300));
    EXPECT_LT(drift, 1.f);
    EXPECT_LT(arrow->BlockHp(), 900);
    s.ui()->ReturnBallButton();
    ASSERT_TRUE(s.WaitForAim());
}
