/*
 * Checks the pudding skill, which offers a row of spots and moves the launch point to the one
 * tapped. After Use the row appears only some frames later, so the cases wait for Spots to find
 * it, then step once more before reading which spots are open or tapping them. From there a use
 * ends either by a tap, which gives the aim back, or by a restart, which drops the row.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardSkillSupport.h"
#include "characters/GameModePudding.h"
#include "characters/PuddingMgr.h"
#include "characters/PuddingSkill.h"
#include "play/BallMgr.h"

using boardtest::BoardScene;

namespace {

constexpr int kPudding = 12;

// Looks the row up afresh on each call, so null also serves as proof that it is gone.
PuddingMgr* Spots() {
    eng::GameObject* obj = eng::GameObject::Find("PuddingTouchBlock");
    return obj ? obj->GetComponent<PuddingMgr>() : nullptr;
}

std::set<int> Shown(PuddingMgr* row) {
    std::set<int> out;
    for (int i = 0; i < PuddingMgr::kSpots; ++i)
        if (row->objPuddingTouchBlock[static_cast<size_t>(i)]->activeSelf()) out.insert(i);
    return out;
}

// Changes x alone, for all the balls, so the launch ball moves too and keeps its height.
void MoveBalls(BoardScene& s, float x) {
    for (auto& b : s.gm()->BallMgr()->ListBall()) {
        eng::Vector3 p = b->transform()->position();
        b->transform()->set_position({x, p.y, p.z});
    }
}

float SpotX(PuddingMgr* row, int i) {
    return row->objPuddingTouchBlock[static_cast<size_t>(i)]->transform()->position().x;
}

}  // namespace

// The spots open nearest first, the next one along first, as many as the level value says.
TEST(Pudding, ShowsTheNearestSpots) {
    struct Case {
        int over;
        float level;
        std::set<int> shown;
    };
    // The spot under the balls stays closed. Over 3 with three to open, 4 and 2 are nearest, and 5
    // beats 1 at equal distance. 2.9 is cut down to 2, while 0 opens all the other spots.
    const Case cases[] = {{3, 3, {4, 2, 5}},
                          {0, 3, {1, 2, 3}},
                          {7, 3, {6, 5, 4}},
                          {3, 2.9f, {4, 2}},
                          {3, 0, {0, 1, 2, 4, 5, 6, 7}}};
    for (const Case& c : cases) {
        BoardScene s({kPudding});
        s.skill()->SkillLevelData = c.level;
        // Spots lie 87.5 apart: over 3 gives -43.75, over 7 gives 306.25.
        MoveBalls(s, -306.25f + 87.5f * static_cast<float>(c.over));
        s.Use();
        ASSERT_TRUE(s.h.RunUntil([] { return Spots() != nullptr; }, 300)) << c.over;
        s.h.Step();
        EXPECT_EQ(Shown(Spots()), c.shown) << "over " << c.over << " level " << c.level;
        EXPECT_TRUE(dynamic_cast<GameModePudding*>(s.mode()));
        EXPECT_FALSE(s.aimOpen());
    }
}

// A tapped spot takes every ball to its x on the launch line; a second tap does nothing; the volley from
// there ends in the next turn under the normal mode.
TEST(Pudding, TheTappedSpotBecomesTheLaunchPoint) {
    BoardScene s({kPudding});
    Skill* k = s.skill();
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([] { return Spots() != nullptr; }, 300));
    s.h.Step();
    PuddingMgr* row = Spots();
    ASSERT_EQ(Shown(row), (std::set<int>{2, 4}));
    const float x = SpotX(row, 4);
    // Read before the tap, because the balls take only x from the spot and must keep this height.
    const float y = s.gm()->ObjFirstDownBall()->transform()->position().y;
    const eng::Vector3 at = row->objPuddingTouchBlock[4]->transform()->position();
    s.h.Tap(eng::Vector2{at.x, at.y});
    const eng::Vector3 other = row->objPuddingTouchBlock[2]->transform()->position();
    s.h.Tap(eng::Vector2{other.x, other.y});
    ASSERT_TRUE(s.RunUse(300));
    for (auto& b : s.gm()->BallMgr()->ListBall()) {
        EXPECT_FLOAT_EQ(b->transform()->position().x, x);
        EXPECT_FLOAT_EQ(b->transform()->position().y, y);
    }
    EXPECT_TRUE(s.aimOpen());
    EXPECT_FALSE(s.buttonsCovered());
    EXPECT_EQ(k->SkillTurn, k->SkillTurnData);
    s.h.Step();
    EXPECT_FALSE(Spots());
    const int turn = s.gm()->GameLevel;
    // Nothing is fired; calling GameAgain directly stands in for the volley's end.
    s.mode()->GameAgain();
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_EQ(s.gm()->GameLevel, turn + 1);
}

// A restart with the spots on show takes them away and plays on in the normal mode.
TEST(Pudding, RestartWithTheSpotsOpen) {
    BoardScene s({kPudding});
    s.Use();
    ASSERT_TRUE(s.h.RunUntil([] { return Spots() != nullptr; }, 300));
    s.mode()->ReStart();
    s.h.Step();
    EXPECT_FALSE(Spots());
    EXPECT_EQ(s.mode(), s.gm()->GMNormal.get());
    ASSERT_TRUE(s.WaitForAim());
    EXPECT_FALSE(s.skill()->bSkillCurrentUse());
    EXPECT_EQ(s.gm()->GameLevel, 1);
}
