#include <gtest/gtest.h>

#include <string>

#include "data/DataMgr.h"
#include "data/RandomProbData.h"
#include "engine/ui/UIScrollView.h"
#include "rewards/BakeryMgr.h"
#include "rewards/CharLevelUpCtrl.h"
#include "rewards/StoreBoxPopUp.h"
#include "rewards/StorePreviewCtrl.h"
#include "save/UserData.h"
#include "screens/Main.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using screenshot::Lines;
using screenshot::PixelsOf;
using screenshot::Rgb;
using screenshot::Shot;
using screenshot::TextFaults;

void NewPlayer() {
    DataMgr* data = DataMgr::CreateWithReaders();
    ASSERT_TRUE(data->LoadData());
    UserData::CreateUserData();
    UserData::set_Language("ENG");
    TutorialClass t;
    t.Skip();
    UserData::set_Tutorial(t);
}

constexpr Rgb kTastyBar{166, 142, 255};     // "ch_level_bar"
constexpr Rgb kLevelOn{0xFF, 0x8A, 0x3D};   // "user_lv_on", a claimable row's badge
constexpr Rgb kLevelYet{0xF3, 0xD9, 0xB0};  // "user_lv_yet", a locked row's badge

// A store box's character result: the character over its level bar, partly filled in its grade's colour.
TEST(RewardScreenshot, ACharacterResultWithItsLevelBar) {
    GameHarness h;
    NewPlayer();
    // Three copies of the cookie (owned, Tasty, 2 to pass level 1): a level-up, then one copy of level 2.
    cCharList list = UserData::CharList();
    for (auto& c : list.ListChar)
        if (c.char_id() != 2) c.strCharType = UserChar::stLock;
    UserData::set_CharList(list);
    h.LoadScene("Store");
    h.Step(2);
    for (auto& r : DataMgr::Instance()->DataRandomProb->rootData.RandomDataClass.ListRadomBoxData)
        if (r.Box == "shop_goldbox1") {
            r.Reward_Count = 3;
            r.Tasty = 100;
            r.Savory = r.Gorgeous = r.Gold = r.Goldbox = r.Need_SavoryCount = r.Need_GorgeousCount = 0;
            UserData::set_Coin(r.Cost_Gold);
        }
    BakeryMgr::Find()->ClickGold_1();
    auto* preview = BakeryMgr::Find()->objStoreGoldPreview->GetComponent<StorePreviewCtrl>();
    preview->BuyGoldButton();
    auto* opener = preview->objGetReward->GetComponent<StoreBoxPopUp>();
    ASSERT_TRUE(h.RunUntil([&] { return opener->charlevelUpPopUp->gameObject()->activeSelf(); }, 600));
    opener->charlevelUpPopUp->OkButton();
    ASSERT_TRUE(h.RunUntil([&] { return opener->objTouchBG->activeSelf(); }, 600));
    h.RunFor(0.7f);  // the box's opening over, its resting loop on
    eng::Image img = Shot(h, "box-character-result");
    // The bar spans x -160..160 at y -50: a third of it filled (1 of 3 copies), and the level picture left.
    const int bar = PixelsOf(img, kTastyBar, -200, 170, -70, -30);
    EXPECT_GT(bar, 1500) << "the level bar's fill and level picture";
    EXPECT_LT(bar, 9000) << "the bar is not full";
}

// The player-level list at level 3: levels 2 and 3 claimable, the rest locked.
TEST(RewardScreenshot, ThePlayerLevelList) {
    GameHarness h;
    NewPlayer();
    UserData::set_UserLevel(3);
    UserDeck opened;  // the deck slots' own announcements stay out of the picture
    opened.nDeck_2 = opened.nDeck_3 = opened.nDeck_4 = true;
    UserData::set_Deck(opened);
    h.LoadScene("Main");
    h.RunFor(1.5f);  // past the fade-in
    Main* main = h.Find("MainMgr")->GetComponent<Main>();
    main->ActiveUserRewardPopUp();
    h.Step(2);
    eng::Image img = Shot(h, "player-level-list");
    // Badges at x -225 on rows 140 apart from y 190 down: two claimable, then locked ones.
    EXPECT_GT(PixelsOf(img, kLevelOn, -270, -180, 10, 235), 6000) << "two claimable badges";
    EXPECT_GT(PixelsOf(img, kLevelYet, -270, -180, -300, -80), 5000) << "locked badges below";
}

// The total-score list's rows hand out up to five rewards: every one of them shows, none over another, at
// the list's top and bottom and in the preview of a five-reward row, in both languages.
TEST(RewardScreenshot, TheTotalScoreListShowsEveryRewardOfARow) {
    for (const char* language : {"ENG", "KOR"}) {
        SCOPED_TRACE(language);
        GameHarness h;
        NewPlayer();
        UserData::set_Language(language);
        UserDeck opened;
        opened.nDeck_2 = opened.nDeck_3 = opened.nDeck_4 = true;
        UserData::set_Deck(opened);
        // Score 1000: the rows up to 750 claimed, so the preview shows the five rewards of row 1000.
        cStageMode modes = UserData::StageMode();
        modes.listStageMode.front().StageBestLevel = 1000;
        UserData::set_StageMode(modes);
        cTotalReward claimed;
        for (int32_t total : {50, 100, 200, 300, 500, 750})
            claimed.listGetTotalReward.push_back(UserGetTotalReward{total});
        UserData::set_TotalReward(claimed);
        h.LoadScene("Main");
        h.RunFor(1.5f);
        Main* main = h.Find("MainMgr")->GetComponent<Main>();
        main->ActiveTotalRewardPopUp();
        h.Step(2);
        eng::GameObject* pop = main->TotalRewardPopUp.get();
        const std::string lang = language;
        Shot(h, "total-list-top-" + lang);
        EXPECT_EQ(TextFaults(pop), std::vector<std::string>{}) << Lines(TextFaults(pop));
        auto* scroll = pop->transform()->Find("ScrollView")->gameObject()->GetComponent<eng::UIScrollView>();
        scroll->SetDragAmount(0, 1);
        h.Step(2);
        Shot(h, "total-list-bottom-" + lang);
        EXPECT_EQ(TextFaults(pop), std::vector<std::string>{}) << Lines(TextFaults(pop));
    }
}

}  // namespace
