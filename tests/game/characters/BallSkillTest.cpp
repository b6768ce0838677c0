/*
 * Plays the chocolate, cookie and macaron skills on a real board scene and checks the balls they
 * make, how those balls leave, and what the player has back afterwards. A test usually clears the
 * board, sets the volley's power and the skill's level, then uses the skill. That order matters,
 * because the balls are made from both values during the use. From then until the use ends, the
 * scene's mode is the skill's own and the skill's ball list holds the volley, so tests read both
 * in that window. Most then recall or let the volley finish, and wait for the aim to open on the
 * next turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BallSkillSupport.h"
#include "characters/ChocoBallCtrl.h"
#include "characters/ChocolateballSkill.h"
#include "characters/CookieSkill.h"
#include "characters/GameModeChocolateBall.h"
#include "characters/GameModeCookie.h"
#include "characters/GameModeMacaron.h"
#include "characters/GameModeMilkTea.h"
#include "characters/MacaronSkill.h"
#include "characters/MilkTeaSkill.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "play/BallCtrl.h"

using balltest::Family;
using balltest::kChocolate;
using balltest::kCookie;
using balltest::kMacaron;
using balltest::SetPower;
using balltest::UseAndWait;
using boardtest::BoardScene;
using boardtest::BT;
using Phase = eng::test::Harness::Phase;

namespace {

// Powers of the skill's balls and how many of each.
std::map<int, int> Powers(const CreateBallSkill& k) {
    // The key is a ball's power and the value is how many carry it, so {{2, 60}} means sixty balls
    // of power 2, a total of 120.
    std::map<int, int> out;
    for (auto& b : k.ListSkillBall)
        ++out[b->GetComponent<BallCtrl>()->BallPowerData];
    return out;
}

// Touches are given in screen coordinates, so board positions go through the main camera first;
// depth is dropped.
eng::Vector2 Screen(eng::Vector3 world) {
    eng::Vector3 p = eng::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void Recall(BoardScene& s) {
    s.ui()->ReturnBallButton();
}

}  // namespace

// The share S of the ball power, in balls of one power below 120 of them, plus one of each smaller power
// for the remainder.
TEST(BallSkills, ChocolateBallsCarryTheShare) {
    struct Case {
        int power;
        float level;
        std::map<int, int> balls;
    };
    // Ball power doubles from 1 up to 8 as the share grows. For 479, 119 balls of 4 make 476, and
    // the remaining 3 becomes one ball of 2 and one of 1. At 1000 the power stays at 8, although
    // that takes 125 balls. In the last case 154 balls of 8 make 1232, leaving 3 of 1235.
    const Case cases[] = {{119, 100, {{1, 119}}},
                          {120, 100, {{2, 60}}},
                          {239, 100, {{2, 119}, {1, 1}}},
                          {240, 100, {{4, 60}}},
                          {479, 100, {{4, 119}, {2, 1}, {1, 1}}},
                          {480, 100, {{8, 60}}},
                          {1000, 100, {{8, 125}}},
                          // 12.345 counts as 12.35: 1235, not 1234.
                          {10000, 12.345f, {{8, 154}, {2, 1}, {1, 1}}}};
    for (const Case& c : cases) {
        BoardScene s({kChocolate});
        SetPower(s, c.power);
        s.skill()->SkillLevelData = c.level;
        // The skill balls are expected to be named after the size of the player's list, read here
        // before the use.
        const std::string name = std::to_string(s.gm()->BallMgr()->ListBall().size());
        ASSERT_TRUE(UseAndWait(s)) << c.power;
        CreateBallSkill* k = Family(s);
        EXPECT_TRUE(dynamic_cast<GameModeChocolateBall*>(s.mode())) << c.power;
        EXPECT_EQ(Powers(*k), c.balls) << c.power;
        // While the skill's mode runs, the turn counts the skill's balls and launches from the
        // first of them, not from the player's own.
        EXPECT_EQ(s.gm()->AllBallCount, static_cast<int>(k->ListSkillBall.size()));
        EXPECT_EQ(s.gm()->ObjFirstDownBall(), k->ListSkillBall.front().get());
        for (auto& b : k->ListSkillBall) {
            EXPECT_EQ(b->name(), name);
            EXPECT_TRUE(b->GetComponent<ChocoBallCtrl>());
        }
        Recall(s);
        ASSERT_TRUE(s.WaitForAim()) << c.power;
        // The share is not taken out of the player's power: in the last case 1235 goes into skill
        // balls and the full 10000 is still there afterwards.
        EXPECT_EQ(s.gm()->BallMgr()->ListBall().front()->GetComponent<BallCtrl>()->BallPower, c.power);
    }
}

// The cookies leave by themselves at 165, 160 .. 15 and turn back at 20; each carries twice its share.
TEST(BallSkills, CookieFan) {
    BoardScene s({kCookie});
    s.ClearBoard();
    SetPower(s, 32);
    s.skill()->SkillLevelData = 100;
    const eng::Vector3 launch = s.gm()->ObjFirstDownBall()->transform()->position();
    const int turn = s.gm()->GameLevel;
    ASSERT_TRUE(UseAndWait(s));
    auto* k = dynamic_cast<CookieSkill*>(s.skill());
    ASSERT_TRUE(dynamic_cast<GameModeCookie*>(s.mode()));
    ASSERT_EQ(k->ListSkillBall.size(), 32u);
    EXPECT_EQ(Powers(*k), (std::map<int, int>{{2, 32}}));
    // A copy keeps each cookie's index fixed whatever happens to the skill's list, and its
    // references test false once a cookie is destroyed.
    std::vector<eng::Ref<eng::GameObject>> balls = k->ListSkillBall;
    // -1 marks a cookie not yet seen leaving; the expected angles, 15 to 165, are all positive.
    std::vector<float> angles(balls.size(), -1);
    ASSERT_TRUE(s.h.RunUntil(
        [&] {
            bool all = true;
            for (size_t i = 0; i < balls.size(); ++i) {
                // Only the first active frame counts, so a later bounce cannot overwrite the
                // launch angle.
                if (angles[i] < 0 && balls[i] && balls[i]->activeSelf())
                    angles[i] = balls[i]->transform()->rotationZ();
                // A cookie destroyed before it was seen must not hold up the loop; its -1 then
                // fails the angle check below.
                all = all && (angles[i] >= 0 || !balls[i]);
            }
            return all;
        },
        300));
    // Index 0 leaves at 165 and index 30 at 15; index 31 is the first on the way back, at 20.
    for (size_t i = 0; i < 31; ++i)
        EXPECT_NEAR(angles[i], 165.f - 5.f * static_cast<float>(i), 0.01f) << i;
    EXPECT_NEAR(angles[31], 20.f, 0.01f);
    // Every cookie vanishes at the bottom wall; the next turn launches from where the player's ball was.
    ASSERT_TRUE(s.RunUse(3000));
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_FLOAT_EQ(s.gm()->ObjFirstDownBall()->transform()->position().x, launch.x);
    s.h.Step();
    EXPECT_FALSE(eng::GameObject::Find(GameModeCookie::kName));
}

// The cookie templates start clear of the bottom wall, so none counts as down the moment it fires.
TEST(BallSkills, CookiesStartAboveTheBottomWall) {
    BoardScene s({kCookie});
    const eng::GameObject* bottom = eng::GameObject::Find("BottomWall");
    ASSERT_TRUE(bottom);
    const float top = bottom->transform()->position().y;
    const float heights[] = {-400.f, -412.3f, -408.f};
    for (int n = 1; n <= 3; ++n) {
        eng::GameObject* cookie = eng::Resources::Instantiate(CookieSkill::kTemplate + std::to_string(n));
        ASSERT_TRUE(cookie) << n;
        auto* circle = cookie->GetComponent<eng::CircleCollider2D>();
        ASSERT_TRUE(circle) << n;
        // More than the physics skin (1 unit) between the cookie and the wall's top face.
        EXPECT_GT(heights[n - 1] - circle->radius() - top, 1.f) << n;
        EXPECT_EQ(cookie->tag(), "BALL");
        eng::Destroy(cookie);
    }
}

// A recall while the cookies still leave stops the firing; the rest go too, the launch point stays.
TEST(BallSkills, CookieRecallWhileFiring) {
    BoardScene s({kCookie});
    s.ClearBoard();
    SetPower(s, 40);
    s.skill()->SkillLevelData = 100;
    const eng::Vector3 launch = s.gm()->ObjFirstDownBall()->transform()->position();
    const size_t mine = s.gm()->BallMgr()->ListBall().size();
    ASSERT_TRUE(UseAndWait(s));
    auto* k = dynamic_cast<CookieSkill*>(s.skill());
    s.h.RunFor(0.1f);
    // The recall must land while cookies are still leaving, or the test would prove nothing about
    // stopping them.
    ASSERT_TRUE(k->ChocoFire.running());
    Recall(s);
    // No frame runs between the recall and these checks, so the firing and the list must end
    // within the call itself.
    EXPECT_FALSE(k->ChocoFire.running());
    EXPECT_TRUE(k->ListSkillBall.empty());
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_EQ(s.gm()->BallMgr()->ListBall().size(), mine);
    EXPECT_FLOAT_EQ(s.gm()->ObjFirstDownBall()->transform()->position().x, launch.x);
    EXPECT_FALSE(k->bSkillCurrentUse());
}

// A macaron ball that leaves while exactly half the balls are down leaves faster; the next one does not.
TEST(BallSkills, MacaronSpeedUpAtHalf) {
    BoardScene s({kMacaron});
    s.ClearBoard();
    SetPower(s, 4);
    s.skill()->SkillLevelData = 100;
    ASSERT_TRUE(UseAndWait(s));
    auto* mode = dynamic_cast<GameModeMacaron*>(s.mode());
    ASSERT_TRUE(mode);
    auto* k = dynamic_cast<MacaronSkill*>(s.skill());
    ASSERT_EQ(k->ListSkillBall.size(), 4u);
    EXPECT_EQ(Powers(*k), (std::map<int, int>{{2, 4}}));
    // Skips the first two balls, so the two calls below fire the balls at index 2 and 3; two of
    // four down is exactly half.
    mode->nFireCount = 2;
    s.gm()->set_DownBallCount(2);
    mode->DoFire();
    EXPECT_FLOAT_EQ(s.gm()->BallMgr()->speed, 80000.f);
    s.gm()->set_DownBallCount(3);
    mode->DoFire();
    EXPECT_FLOAT_EQ(s.gm()->BallMgr()->speed, 35000.f);
    // The launch shows as velocity only after a step. Comparing the two balls, about 2.29 to 1,
    // avoids depending on the force's conversion to speed.
    s.h.Step();
    const eng::Vector2 fast = k->ListSkillBall[2]->GetComponent<eng::Rigidbody2D>()->velocity();
    const eng::Vector2 slow = k->ListSkillBall[3]->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_NEAR(fast.y / slow.y, 80000.f / 35000.f, 0.01f);
    EXPECT_NEAR(fast.x, 0, 0.01f);
}

// The macaron follows the held touch, its edge stopping 3 units inside a wall.
TEST(BallSkills, MacaronDragStopsInsideTheWalls) {
    BoardScene s({kMacaron});
    s.ClearBoard();
    SetPower(s, 6);
    s.skill()->SkillLevelData = 100;
    ASSERT_TRUE(UseAndWait(s));
    auto* k = dynamic_cast<MacaronSkill*>(s.skill());
    eng::GameObject* macaron = k->objMacaron.get();
    ASSERT_TRUE(macaron);
    const eng::Vector3 start = macaron->transform()->position();
    eng::Vector2 at = Screen({start.x, 0, 0});
    s.h.Touch(Phase::Began, at);
    s.h.Step();
    // The balls start as children of the macaron; the drag is measured only once they have left
    // it.
    EXPECT_TRUE(s.h.RunUntil(
        [&] { return !k->ListSkillBall.front()->transform()->IsChildOf(macaron->transform()); }, 60));
    const float x0 = macaron->transform()->position().x;
    at = Screen({start.x + 50, 0, 0});
    s.h.Touch(Phase::Moved, at);
    s.h.Step();
    EXPECT_NEAR(macaron->transform()->position().x, x0 + 50, 0.5f);
    // Far beyond the right wall, so the position comes from the limit: the wall's x, less 3, less
    // half the macaron's width.
    at = Screen({start.x + 2000, 0, 0});
    s.h.Touch(Phase::Moved, at);
    s.h.Step();
    const float right = eng::GameObject::Find("RightWall")->transform()->position().x;
    EXPECT_NEAR(macaron->transform()->position().x, right - 3 - k->BasketHalf_X, 0.01f);
    s.h.Touch(Phase::Ended, at);
    ASSERT_TRUE(s.RunUse(3000));
    ASSERT_TRUE(s.WaitForAim());
}
