/*
 * Puts the four shot modes through the same two interruptions, a recall and a restart, at
 * different moments of a use. Each case sets up the board, brings the skill to its aim, fires if
 * the case asks for it, then interrupts and waits for the aim to return. What follows must be the
 * normal mode with no mode object left behind. The recall must also respect the turn number and
 * launch point, while the restart must go back to turn 1 with ordinary balls.
 */
#include <gtest/gtest.h>

#include "ShotSkillSupport.h"
#include "characters/CreamPuffBallCtrl.h"
#include "characters/DonutBallCtrl.h"
#include "characters/EclairChocoCtrl.h"
#include "characters/EggBasketCtrl.h"
#include "characters/GameModeCreamPuff.h"
#include "characters/GameModeDonut.h"
#include "characters/GameModeEclair.h"
#include "characters/GameModeEggTarte.h"
#include "common/AniMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play/UIMgr.h"

using shottest::ShotScene;

namespace {

// All four names are searched after each case, so an object left by a mode other than the one
// under test is caught as well.
constexpr const char* kModes[] = {GameModeEggTarte::kName, GameModeDonut::kName, GameModeCreamPuff::kName,
                                  GameModeEclair::kName};

enum class When { BeforeFire, InFlight, AfterLanding };

const char* Text(When w) {
    return w == When::BeforeFire ? "before the fire" : w == When::InFlight ? "in flight" : "after a landing";
}

}  // namespace

// A recall ends each mode's stretch: within the turn or with the next, from the launch point the turn
// had, or from the first landing point once a ball has landed.
TEST(ShotModes, RecallTable) {
    struct Case {
        int skill;
        When when;
        bool nextTurn;
    };
    // Egg tarte and donut pass to the next turn on a recall, even before the fire; cream puff and
    // eclair stay in the same one. Only egg tarte is also recalled after a landing.
    const Case cases[] = {
        {shottest::kEggTarte, When::BeforeFire, true},   {shottest::kEggTarte, When::InFlight, true},
        {shottest::kEggTarte, When::AfterLanding, true}, {shottest::kCreamPuff, When::BeforeFire, false},
        {shottest::kCreamPuff, When::InFlight, false},   {shottest::kDonut, When::BeforeFire, true},
        {shottest::kDonut, When::InFlight, true},        {shottest::kEclair, When::BeforeFire, false},
        {shottest::kEclair, When::InFlight, false},
    };
    for (const Case& c : cases) {
        ShotScene s({c.skill});
        s.ClearBoard();
        s.SetBalls(6);
        // For egg tarte, 0 means no catches: the first hit opens the basket, so a ball can land.
        s.skill()->SkillLevelData = 0;
        const float startX = s.launch()->transform()->position().x;
        const int turn = s.gm()->GameLevel;
        ASSERT_TRUE(s.UseToAim()) << c.skill << " " << Text(c.when);
        float expectX = startX;
        if (c.when != When::BeforeFire) {
            s.Fire(50);
            s.h.RunFor(0.3f);
        }
        if (c.when == When::AfterLanding) {
            ASSERT_TRUE(s.h.RunUntil([&] { return s.gm()->DownBallCount() >= 1; }, 1200));
            // Taken before the recall; from here on the first landing point, not the old launch
            // point, is expected.
            expectX = s.gm()->vecFirstBallDownPos.x;
            // If the two points were equal, the final position check could not tell which one the
            // recall had used.
            ASSERT_NE(expectX, startX);
        }
        s.ui()->ReturnBallButton();
        ASSERT_TRUE(s.WaitForAim(600)) << c.skill << " " << Text(c.when);
        EXPECT_EQ(s.gm()->GameLevel, c.nextTurn ? turn + 1 : turn) << c.skill << " " << Text(c.when);
        EXPECT_EQ(s.mode(), s.gm()->GMNormal.get()) << c.skill << " " << Text(c.when);
        EXPECT_FALSE(s.skill()->bSkillCurrentUse()) << c.skill << " " << Text(c.when);
        EXPECT_NEAR(s.launch()->transform()->position().x, expectX, 0.01f) << c.skill << " " << Text(c.when);
        EXPECT_FLOAT_EQ(s.launch()->transform()->position().y, s.gm()->fBallPosY) << c.skill;
        // Neither a ball lost nor one added by the mode may remain in the list.
        EXPECT_EQ(static_cast<int>(s.balls()->ListBall().size()), 6);
        s.h.Step();
        for (const char* name : kModes)
            EXPECT_FALSE(s.ModeObjectLeft(name)) << name;
    }
}

// A restart in the middle of a use takes everything the use made with it, and the new game runs on the
// player's own balls in the normal mode.
TEST(ShotModes, RestartDuringEachMode) {
    for (int skill : {shottest::kEggTarte, shottest::kDonut, shottest::kCreamPuff, shottest::kEclair}) {
        for (bool fired : {false, true}) {
            ShotScene s({skill});
            s.ClearBoard();
            s.SetBalls(3);
            ASSERT_TRUE(s.UseToAim()) << skill;
            if (fired) {
                s.Fire(50);
                s.h.RunFor(0.2f);
            }
            s.mode()->ReStart();
            // One frame passes before the searches, so objects need not vanish within the ReStart
            // call itself.
            s.h.Step();
            const std::string what = std::to_string(skill) + (fired ? " fired" : " aimed");
            for (const char* name : kModes)
                EXPECT_FALSE(s.ModeObjectLeft(name)) << what;
            EXPECT_FALSE(eng::FindObjectOfType<EggBasketCtrl>()) << what;
            EXPECT_FALSE(eng::FindObjectOfType<DonutBallCtrl>()) << what;
            EXPECT_FALSE(eng::FindObjectOfType<CreamPuffBallCtrl>()) << what;
            EXPECT_FALSE(eng::FindObjectOfType<EclairChocoCtrl>()) << what;
            // The figure outlives the use, so it is checked for being put back rather than for
            // being gone: no rigid body left on it, and hidden.
            eng::GameObject* figure = s.gm()->AniMgr()->ActSkillAni->gameObject();
            EXPECT_FALSE(figure->GetComponent<eng::Rigidbody2D>()) << what;
            EXPECT_FALSE(figure->activeSelf()) << what;
            // The wall also stays in the scene, so its collider must be on whichever mode was cut
            // short.
            EXPECT_TRUE(eng::GameObject::Find("BottomWall")->GetComponent<eng::BoxCollider2D>()->enabled());
            ASSERT_TRUE(s.WaitForAim()) << what;
            EXPECT_EQ(s.mode(), s.gm()->GMNormal.get()) << what;
            EXPECT_EQ(s.gm()->GameLevel, 1) << what;
            EXPECT_FALSE(s.skill()->bSkillCurrentUse()) << what;
            // A donut use sets this count to 1 for its single ball; the restart has to match it to
            // the list again.
            EXPECT_EQ(s.gm()->AllBallCount, static_cast<int>(s.balls()->ListBall().size())) << what;
            for (auto& b : s.balls()->ListBall()) {
                EXPECT_TRUE(b->GetComponent<BallCtrl>()) << what;
                // Egg tarte gives the balls its own picture during a use, so the plain one must be
                // back.
                EXPECT_EQ(b->GetComponent<eng::SpriteRenderer>()->sprite(), "ball") << what;
            }
            // During a donut use the launch ball is the donut, which is not the player's; the new
            // game starts from the first ball in the list.
            EXPECT_EQ(s.launch(), s.balls()->ListBall().front().get()) << what;
            // The new game's volley runs to the next turn.
            s.Fire(70);
            // Firing once more shows that the new game can finish a turn, not merely that it looks
            // right at rest.
            ASSERT_TRUE(s.WaitForAim(1800)) << what;
            EXPECT_EQ(s.gm()->GameLevel, 2) << what;
        }
    }
}
