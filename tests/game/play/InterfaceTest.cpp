/*
 * Checks the in-game labels and effects by calling the interface manager directly, without playing
 * a volley. Each test starts its own scene with the data tables loaded, sets the turn, hit count
 * or gold, then reads back label texts, active flags and animation names. The tables are loaded
 * before the scene so that their rows are there when it starts.
 */
#include <gtest/gtest.h>

#include "PlayTestSupport.h"
#include "common/AniMgr.h"
#include "data/DataMgr.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/game/GameHarness.h"

namespace {

// The game scene with the data tables loaded, as after the start-up scene.
struct TabledPlay {
    GameHarness h;
    TabledPlay() {
        DataMgr* data = DataMgr::CreateWithReaders();
        // Without this, loading the scene would destroy the object that holds the tables.
        eng::DontDestroyOnLoad(data->gameObject());
        // ASSERT_TRUE returns from the function and cannot be used in a constructor, so a failed
        // load is reported with its error text and the setup goes on.
        EXPECT_TRUE(data->LoadData()) << data->LoadError();
        UserData::set_StartStage("Sugar");
        UserData::set_StartStageTurn("1");
        h.LoadScene("Play");
        h.RunUntil([this] { return ui()->objTouchControl->activeSelf(); }, 1200);
    }
    GameMgr* gm() const { return eng::GameObject::Find("GameMgr")->GetComponent<GameMgr>(); }
    UIMgr* ui() const { return gm()->UIMgr(); }
};

TEST(Interface, HitCounterCountsEachHitAndShowsBigHits) {
    TabledPlay p;
    UIMgr* ui = p.ui();
    ui->setHitNum();
    EXPECT_EQ(ui->HitLabel->text(), "1 HITS !!");
    // One hit is already counted, so 99 more calls make 100.
    for (int i = 1; i < 100; ++i)
        ui->setHitNum();
    EXPECT_EQ(ui->HitLabel->text(), "100 HITS !!");
    ui->initHitNum();
    EXPECT_EQ(ui->HitNum(), 0);
    EXPECT_EQ(ui->HitLabel->text(), "");
}

// Hit events play only from turn 15 on, "eff_1" at the row's first count and "eff_2" at the others.
TEST(Interface, HitEventsFromTurnFifteen) {
    TabledPlay p;
    UIMgr* ui = p.ui();
    auto* effect = p.gm()->AniMgr()->HitEventAni.get();
    struct Case {
        int turn, hits;
        const char* played;
    };
    // One turn too early, one hit short, exactly the first count, then a later count.
    for (Case c : {Case{14, 35, ""}, Case{15, 34, ""}, Case{15, 35, "eff_1"}, Case{15, 70, "eff_2"}}) {
        p.gm()->GameLevel = c.turn;
        // The object's active flag is the evidence that an event played, so it is cleared first;
        // otherwise the previous case's effect could still count.
        effect->gameObject()->SetActive(false);
        ui->initHitNum();
        for (int i = 0; i < c.hits; ++i)
            ui->setHitNum();
        bool shown = effect->gameObject()->activeSelf();
        EXPECT_EQ(shown, *c.played != 0) << c.turn << "/" << c.hits;
        if (shown) {
            EXPECT_EQ(effect->AnimationName(), c.played);
        }
    }
}

TEST(Interface, GoldShowsWholeCoinsAndTheSugarComboFlagsFollowTheTable) {
    TabledPlay p;
    // The fraction is cut off: 12.9 shows as 12, where rounding would give 13.
    p.gm()->set_fGetGold(12.9f);
    p.ui()->SetGetGoldLabel();
    EXPECT_EQ(p.ui()->UIGetGoldLabel->text(), "12");
    EXPECT_EQ(static_cast<int>(p.gm()->bSugarCombo.size()), p.ui()->SugarComboCount());
    // Without this check, an empty table would pass the comparison above with zero on both sides.
    EXPECT_GT(p.ui()->SugarComboCount(), 0);
}

}  // namespace
