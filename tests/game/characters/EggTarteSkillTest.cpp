/*
 * Runs the egg tarte skill through whole shots and through single hits on its basket. A use moves
 * the balls up to the basket and gives it a catch count worked out from the level value; hits
 * spend that count, and at zero the basket stops holding balls. Ball count and level value
 * therefore have to be set before UseToAim, while the basket and its mode can be fetched only
 * after it. Cases that need an exact count overwrite it once the basket exists.
 */
#include <gtest/gtest.h>

#include "ShotSkillSupport.h"
#include "characters/EggBasketCtrl.h"
#include "characters/EggTarteSkill.h"
#include "characters/GameModeEggTarte.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "play/UIMgr.h"

using shottest::kEggTarte;
using shottest::ShotScene;

namespace {

EggTarteSkill* Egg(ShotScene& s) {
    return static_cast<EggTarteSkill*>(s.skill());
}
// Null while the skill holds no basket, as after the turn has ended.
EggBasketCtrl* Basket(ShotScene& s) {
    eng::GameObject* b = Egg(s)->objBasket.get();
    return b ? b->GetComponent<EggBasketCtrl>() : nullptr;
}
// A disabled collider is what lets balls drop through. The basket must exist, since the pointer is
// followed unchecked.
bool BasketOpen(ShotScene& s) {
    return !Basket(s)->GetComponent<eng::PolygonCollider2D>()->enabled();
}
std::string Picture(eng::GameObject* ball) {
    return ball->GetComponent<eng::SpriteRenderer>()->sprite();
}

}  // namespace

// The basket takes the level value's share of the number of balls, whatever their power.
TEST(EggTarte, CatchesAShareOfTheBallCount) {
    struct Case {
        int balls, power;
        float level;
        int catches;
    };
    // The share is cut down, not rounded: 10 balls at 55 give 5.5, so 5, and 1 ball at 30 gives
    // 0.3, so 0. Thirty balls of power 2 at 50 give 15, not 30.
    for (const Case& c : {Case{10, 1, 55, 5}, Case{30, 2, 50, 15}, Case{1, 1, 30, 0}}) {
        ShotScene s({kEggTarte});
        s.SetBalls(c.balls, c.power);
        s.skill()->SkillLevelData = c.level;
        ASSERT_TRUE(s.UseToAim()) << c.balls;
        ASSERT_TRUE(Basket(s));
        EXPECT_EQ(Basket(s)->nBallDownCount, c.catches) << c.balls << " balls, level " << c.level;
        EXPECT_TRUE(dynamic_cast<GameModeEggTarte*>(s.mode()));
        EXPECT_EQ(s.gm()->eModeName, GameMgr::ModeName::Eggtart);
        const eng::Vector3 egg = Basket(s)->transform()->Find("eggPosition")->position();
        for (auto& b : s.balls()->ListBall()) {
            EXPECT_EQ(Picture(b.get()), s.gm()->AniMgr()->eggTarteBall);
            EXPECT_FLOAT_EQ(b->transform()->position().y, egg.y);
            EXPECT_FLOAT_EQ(b->transform()->rotationZ(), 90.f);
        }
    }
}

// Each hit uses one catch; the hit that finds one or none left opens the basket and ends the drag.
TEST(EggTarte, TheLastCatchOpensTheBasket) {
    struct Case {
        int count, hits, left;
        bool open;
    };
    // A hit on a count of 0 opens the basket and leaves 0, not -1. From 3, two hits leave 1 with
    // the basket shut, and the third opens it.
    for (const Case& c :
         {Case{0, 1, 0, true}, Case{1, 1, 0, true}, Case{3, 2, 1, false}, Case{3, 3, 0, true}}) {
        ShotScene s({kEggTarte});
        ASSERT_TRUE(s.UseToAim());
        auto* mode = static_cast<GameModeEggTarte*>(s.mode());
        // Set by hand because nothing is fired here; without it the check for the drag ending
        // would prove nothing.
        mode->bEggBasketTouch = true;
        Basket(s)->Set_nBallDownCount(c.count);
        for (int i = 0; i < c.hits; ++i)
            Basket(s)->CheckBall(s.launch());
        EXPECT_EQ(Basket(s)->nBallDownCount, c.left) << c.count << "/" << c.hits;
        EXPECT_EQ(BasketOpen(s), c.open) << c.count << "/" << c.hits;
        EXPECT_EQ(mode->bEggBasketTouch, !c.open);
        EXPECT_EQ(Basket(s)->txMeshBallDown->text(), std::to_string(c.left));
    }
}

// A ball fired straight up comes down on the basket under it and is sent up again until the catches are
// used; then it falls through, and the next turn gathers the balls in their own pictures.
TEST(EggTarte, TheBasketSendsBallsBackUp) {
    ShotScene s({kEggTarte});
    s.ClearBoard();
    s.SetBalls(3);
    BallMgr::SetBallPower(s.balls()->ListBall()[1].get(), 2);
    BallMgr::SetBallPower(s.balls()->ListBall()[2].get(), 4);
    // At 100 each of the three balls adds one catch, so the count starts at 3.
    s.skill()->SkillLevelData = 100;
    ASSERT_TRUE(s.UseToAim());
    ASSERT_EQ(Basket(s)->nBallDownCount, 3);
    const int turn = s.gm()->GameLevel;
    s.Fire(90);
    // The basket is tested first because BasketOpen would follow a null pointer without one.
    ASSERT_TRUE(s.h.RunUntil([&] { return Egg(s)->objBasket && BasketOpen(s); }, 1200));
    EXPECT_EQ(Basket(s)->nBallDownCount, 0);
    ASSERT_TRUE(s.WaitForAim(1800));
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    EXPECT_EQ(s.gm()->eModeName, GameMgr::ModeName::None);
    s.h.Step();
    EXPECT_FALSE(Egg(s)->objBasket);
    EXPECT_FALSE(s.ModeObjectLeft(GameModeEggTarte::kName));
    const auto& sprites = s.ui()->BallSprite;
    // Pictures follow power: the ball left alone gets sugarBall, power 2 the first sprite and
    // power 4 the second.
    const std::string expected[] = {s.gm()->AniMgr()->sugarBall, sprites[0], sprites[1]};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Picture(s.balls()->ListBall()[i].get()), expected[i]) << i;
    EXPECT_FALSE(s.skill()->bSkillCurrentUse());
}

// Balls leave the basket at the aim's extremes.
TEST(EggTarte, BallsLeaveTheBasketAtEitherEdgeOfTheAim) {
    for (float angle : {10.f, 170.f}) {
        ShotScene s({kEggTarte});
        s.ClearBoard();
        ASSERT_TRUE(s.UseToAim());
        // Still 5 at the end, so leaving the basket must not count as a hit.
        Basket(s)->Set_nBallDownCount(5);
        eng::GameObject* ball = s.launch();
        const eng::Vector3 from = ball->transform()->position();
        s.Fire(angle);
        s.h.RunFor(0.3f);
        const eng::Vector3 now = ball->transform()->position();
        EXPECT_GT(now.y, from.y + 30) << angle;
        // The two angles mirror each other, hence the absolute value. At 10 degrees a straight
        // path climbs only about 0.18 per unit sideways, so the height limit is far lower.
        EXPECT_GT(std::fabs(now.x - from.x), 150.f) << angle;
        EXPECT_EQ(Basket(s)->nBallDownCount, 5) << angle;
    }
}

// The drag follows the finger's sideways movement and stops with the basket 3 units inside a wall.
TEST(EggTarte, TheDragStopsInsideTheWalls) {
    ShotScene s({kEggTarte});
    s.ClearBoard();
    ASSERT_TRUE(s.UseToAim());
    auto* mode = static_cast<GameModeEggTarte*>(s.mode());
    s.Fire(60);
    ASSERT_TRUE(mode->bEggBasketTouch);
    eng::Transform* basket = Egg(s)->objBasket->transform();
    const float x0 = basket->position().x;
    const float y0 = basket->position().y;
    // Each phase gets its own step so that press, move and release fall in separate frames. The
    // release repeats toX and adds no movement.
    auto drag = [&](float fromX, float toX) {
        s.h.Touch(eng::test::Harness::Phase::Began, ShotScene::Screen({fromX, 0}));
        s.h.Step();
        s.h.Touch(eng::test::Harness::Phase::Moved, ShotScene::Screen({toX, 0}));
        s.h.Step();
        s.h.Touch(eng::test::Harness::Phase::Ended, ShotScene::Screen({toX, 0}));
        s.h.Step();
    };
    drag(0, 40);
    EXPECT_NEAR(basket->position().x, x0 + 40, 0.01f);
    EXPECT_FLOAT_EQ(basket->position().y, y0);
    EXPECT_TRUE(s.buttonsCovered());
    drag(0, 1000);
    // The limit applies to the basket's centre: with walls at 360 and -360, a half width of 50
    // would stop it at 307 and -307.
    EXPECT_NEAR(basket->position().x, 360 - 3 - Egg(s)->BasketHalf_X, 0.01f);
    drag(0, -1000);
    EXPECT_NEAR(basket->position().x, -360 + 3 + Egg(s)->BasketHalf_X, 0.01f);
}
