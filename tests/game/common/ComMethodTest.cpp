/*
 * Checks the number and pick helpers of ComMethod, its creation of game-mode objects, and the
 * skeleton lookup of AniMgr. The text and percent cases are plain tables run without an engine.
 * The weighted pick and the game mode start a Harness first.
 */
#include <gtest/gtest.h>

#include "common/AniMgr.h"
#include "common/ComMethod.h"
#include "engine/core/Random.h"
#include "engine/test/Harness.h"

namespace {

TEST(ComMethodTest, ThousandCommaText) {
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {{1234567, "1,234,567"},
                 {999, "999"},
                 {1000, "1,000"},
                 {0, "0"},
                 {-5, "0"},
                 {-1, "0"},
                 {123456789012LL, "123,456,789,012"}};
    for (auto& c : cases)
        EXPECT_EQ(ComMethod::GetThousandCommaText(c.value), c.text) << c.value;
}

// The expected values fit a percentage rounded to two decimals first, then a result whose fraction
// is dropped: 0.135 becomes 0.14 and gives 14 of 10000, while 15.5 of 10 is 1.55 and gives 1.
TEST(ComMethodTest, SkillPercentWidensAndRoundsHalfToEven) {
    struct Case {
        float skill;
        int32_t amount;
        int32_t expected;
    } cases[] = {{50.0f, 37, 18},
                 {15.5f, 10, 1},
                 {100.f, 3, 3},
                 {0.125f, 10000, 12},  // 12.5 -> 12 (even)
                 {0.135f, 10000, 14} /* widened, 0.1350000054 rounds up */,
                 {33.3f, 100, 33},
                 {0.1f, 1000, 1},
                 {12.345f, 10000, 1235},  // the written value: 12.345 -> 12.35, though the float is below it
                 {0.f, 50, 0}};
    for (auto& c : cases)
        EXPECT_EQ(ComMethod::CalcSkillPercent(c.skill, c.amount), c.expected)
            << c.skill << " of " << c.amount;
}

TEST(ComMethodTest, WeightedPickSkipsZeroWeightsAndEmptyTotals) {
    eng::test::Harness h;
    int counts[4] = {};
    for (int i = 0; i < 2000; ++i) {
        int32_t k = ComMethod::CalcPercent({0, 5, 0, 5}, 10);
        // An assertion, not an expectation, because a pick of -1 would index outside counts on the
        // next line.
        ASSERT_TRUE(k == 1 || k == 3) << k;
        ++counts[k];
    }
    // Equal weights give about 1000 picks each, so 800 leaves wide room for chance.
    EXPECT_GT(counts[1], 800);
    EXPECT_GT(counts[3], 800);
    uint64_t before = eng::Random::drawCount();
    EXPECT_EQ(ComMethod::CalcPercent({0, 0, 0}, 0), -1);
    EXPECT_EQ(eng::Random::drawCount(), before);  // an empty total never asks the source
}

TEST(ComMethodTest, CreateGameModeReusesTheNamedObject) {
    eng::test::Harness h;
    // The new mode object is hung under this one, so it must exist first.
    eng::GameObject::Create("Scripts");
    struct ModeX : eng::Component {};
    auto* a = ComMethod::Instance()->CreateGameMode<ModeX>("ModeX");
    auto* b = ComMethod::Instance()->CreateGameMode<ModeX>("ModeX");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->transform()->parent()->gameObject()->name(), "Scripts");
}

TEST(AniMgrTest, CharacterSkeletonLookup) {
    AniMgr m;
    // Each slot is named by its index, so the name returned tells which slot was chosen.
    for (size_t i = 0; i < m.arrCharAniDataAsset.size(); ++i)
        m.arrCharAniDataAsset[i] = {"skel" + std::to_string(i)};
    EXPECT_EQ(m.GetCharAniDataAsset(std::string("CharName_Cookie")).name, "skel4");
    // Case matters: the lower-case name falls to slot 9, as no name does.
    EXPECT_EQ(m.GetCharAniDataAsset(std::string("charname_cookie")).name, "skel9");
    EXPECT_EQ(m.GetCharAniDataAsset(std::nullopt).name, "skel9");
    EXPECT_EQ(m.GetCharAniDataAsset(std::string("CharName_SmallBall")).name, "skel21");
}

}  // namespace
