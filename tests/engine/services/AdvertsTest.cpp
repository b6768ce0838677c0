/*
 * Checks that the local advert service answers each Show call once, through its callback and on a
 * later frame. Both tests create a Harness first, reach the service through ServicesModule and
 * then step frames to let the answers arrive. One test scripts the outcomes in advance; the other
 * lets an interactive overlay and its timeout decide them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/LocalAdverts.h"
#include "engine/services/ServiceOverlays.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"

namespace {

using eng::ShowResult;

TEST(Adverts, EachShowAnswersExactlyOnceOnALaterFrame) {
    eng::test::Harness h;
    auto& ads = eng::ServicesModule::Get().localAdverts();
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };

    ads.set_ready("rewardedVideo", false);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.set_ready("rewardedVideo", true);
    // Scripted results are used up in the order they were queued, one for each Show, so the two
    // calls below get Skipped and then Finished.
    ads.ScriptResult(ShowResult::Skipped);
    ads.ScriptResult(ShowResult::Finished);
    ads.Show("rewardedVideo", record);
    ads.Show("rewardedVideo", record);
    EXPECT_TRUE(results.empty());
    h.RunFor(1);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped, ShowResult::Finished}));
}

TEST(Adverts, PlaceholderOverlayAnswersOnceWhetherSkippedOrTimedOut) {
    eng::test::Harness h;
    auto& module = eng::ServicesModule::Get();
    module.overlays().set_interactive(true);
    auto& ads = module.localAdverts();
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };

    ads.Show("rewardedVideo", record);
    EXPECT_TRUE(ads.isShowing());
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Show("rewardedVideo", record);  // a second one while showing fails on its own
    h.Step();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    ASSERT_NE(module.overlays().Current(), nullptr);
    auto skip = eng::ServiceOverlays::ButtonRect(*module.overlays().Current(), 0);
    EXPECT_TRUE(module.overlays().Click(skip.x + 1, skip.y + 1));
    // The click has already settled this show, so running past kLength proves that the timeout
    // adds no second answer.
    h.RunFor(eng::LocalAdverts::kLength + 1);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Skipped}));

    results.clear();
    ads.Show("rewardedVideo", record);
    h.RunFor(eng::LocalAdverts::kLength + 1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_FALSE(ads.isShowing());
}

}  // namespace
