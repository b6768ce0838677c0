#include <gtest/gtest.h>

#include <map>

#include "PlayTestSupport.h"

namespace {

// Own powers of the list, as power -> count.
std::map<int, int> Powers(BallMgr* m) {
    std::map<int, int> out;
    for (auto& b : m->ListBall())
        ++out[b->GetComponent<BallCtrl>()->BallPowerData];
    return out;
}

struct MergeCase {
    int level;      // merge level before
    int highBalls;  // balls of the merge level already there
    int ones;       // power-1 balls after them
    int levelAfter;
    std::map<int, int> after;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << "level " << c.level << ", " << c.highBalls << " high, " << c.ones << " ones";
}

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, MergesKeepTheSumOfPower) {
    const MergeCase& c = GetParam();
    PlayScene s("1");
    BallMgr* m = s.balls();
    m->RestartBallMgr();
    m->BallPowerLevel = c.level;
    eng::Vector3 at{0, -406, 0};
    for (int i = 0; i < c.highBalls; ++i)
        BallMgr::SetBallPower(m->MakeBall(at), c.level);
    for (int i = 0; i < c.ones; ++i)
        m->MakeBall(at);
    s.gm()->set_ObjFirstDownBall(m->ListBall().front().get());
    m->ListBall().front()->SetActive(true);
    m->CheckBallCount();
    EXPECT_EQ(m->BallPowerLevel, c.levelAfter);
    EXPECT_EQ(Powers(m), c.after);
    int sum = 0;
    for (auto& [power, count] : Powers(m))
        sum += power * count;
    EXPECT_EQ(sum, c.level * c.highBalls + c.ones);
    EXPECT_EQ(s.launch(), m->ListBall().front().get());
    EXPECT_TRUE(s.launch()->activeSelf());
    for (size_t i = 0; i < m->ListBall().size(); ++i)
        EXPECT_EQ(m->ListBall()[i]->name(), std::to_string(i + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    ::testing::Values(MergeCase{1, 0, 119, 1, {{1, 119}}},         // no merge below 120
                      MergeCase{1, 0, 120, 2, {{2, 60}}},          // 120 ones: 60 of power 2
                      MergeCase{1, 0, 125, 2, {{2, 62}, {1, 1}}},  // the worked example
                      MergeCase{2, 60, 3, 2, {{2, 61}, {1, 1}}},   // level 2, three new ones
                      MergeCase{8, 120, 16, 8, {{8, 122}}},        // level 8 never doubles again
                      MergeCase{2, 119, 2, 4, {{4, 60}}}));        // reaching 120 at level 2

// After a power-box volley every ball deals double damage this turn; the merge still counts own power.
TEST(Merge, CountsOwnPowerNotThisTurnsDamage) {
    PlayScene s("1");
    BallMgr* m = s.balls();
    m->RestartBallMgr();
    m->BallPowerLevel = 2;
    eng::Vector3 at{0, -406, 0};
    for (int i = 0; i < 60; ++i)
        BallMgr::SetBallPower(m->MakeBall(at), 2);
    for (int i = 0; i < 3; ++i)
        m->MakeBall(at);
    for (auto& b : m->ListBall())
        b->GetComponent<BallCtrl>()->BallPower *= 2;
    s.gm()->set_ObjFirstDownBall(m->ListBall().front().get());
    m->CheckBallCount();
    EXPECT_EQ(Powers(m), (std::map<int, int>{{2, 61}, {1, 1}}));
}

}  // namespace
