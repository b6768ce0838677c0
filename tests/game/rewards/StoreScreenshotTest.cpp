/*
 * Plays store screens and the continue offer in a game harness, writes a screenshot of each and
 * judges the picture by numbers. The store tests first fix the phone's language and the player's
 * data, then load the scene, since the scene is laid out from that state, and run some game time
 * so that movement settles before drawing. Coloured pixels counted inside a rectangle tell whether
 * a house, a card or a button is where it belongs. Label checks then cover faulty text, weak
 * contrast and, in Korean runs, leftover English.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../EndTestSupport.h"
#include "CharStateSupport.h"
#include "data/DataMgr.h"
#include "rewards/BakeryMgr.h"
#include "rewards/LimitPackCtrl.h"
#include "rewards/StoreJellyGold.h"
#include "save/UserData.h"
#include "tests/game/GameHarness.h"
#include "tests/game/ScreenshotSupport.h"

namespace {

using screenshot::Lines;
using screenshot::PixelsOf;
using screenshot::Rgb;
using screenshot::Shot;
using screenshot::TextFaults;

// The two colours are looked for by value, so a repainted house or card needs its colour changed
// here as well.
constexpr Rgb kOreoHouse{0x8C, 0x6A, 0x55};
constexpr Rgb kCard{0xFF, 0xF3, 0xB0};

// The name goes into the picture's file name and, with its dashes replaced, into the test's name,
// so it must differ from case to case.
struct Layout {
    const char* name;
    const char* language;
    bool packages;
};

// A Korean player's phone speaks Korean: its prices carry the won sign.
eng::test::Harness::Options PhoneOf(const char* language) {
    // The comparison goes through std::string because == on two const char pointers would compare
    // addresses, not letters.
    return {.systemLanguage = std::string(language) == "KOR" ? "Korean" : "English"};
}

// Call it after the harness is built and before LoadScene, as the scene reads the tables and the
// player set up here. It returns void because ASSERT_TRUE can't be used in a function that returns
// a value.
void Enter(const char* language) {
    DataMgr* data = DataMgr::CreateWithReaders();
    ASSERT_TRUE(data->LoadData());
    UserData::CreateUserData();
    UserData::set_Language(language);
}

class StoreScreenshot : public ::testing::TestWithParam<Layout> {};

// The store in each layout and language: the houses always, the package card only with packages on offer,
// and every text clear of the others and of the boxes' edges.
TEST_P(StoreScreenshot, ShowsItsLayout) {
    const Layout& c = GetParam();
    GameHarness h{PhoneOf(c.language)};
    Enter(c.language);
    const int32_t queen = UserData::Instance()->FindCharID(LimitPackCtrl::strCoinQueen);
    cCharList list = UserData::CharList();
    // Takes packages off offer by locking unlocked characters whose name reference begins with
    // "CharName_C"; rfind at position 0 is a starts-with test. With packages wanted the queen
    // alone keeps stUnLock, so one card shows and the carousel has nothing to slide during the
    // shot. Characters in another state are left as they are.
    for (auto& ch : list.ListChar)
        if (ch.CharData && ch.CharData->CharName_Reference.rfind("CharName_C", 0) == 0 &&
            ch.strCharType == UserChar::stUnLock)
            ch.strCharType =
                (c.packages && ch.CharData->char_id == queen) ? UserChar::stUnLock : UserChar::stLock;
    UserData::set_CharList(list);
    UserData::set_JellyBean(1234);
    UserData::set_Coin(56789);
    h.LoadScene("Store");
    h.RunFor(0.5f);
    eng::Image img = Shot(h, std::string("store-") + c.name);
    // The ranges are left, right, bottom, top, with y growing upwards. The package card pushes the
    // houses down, so the first house is sought from y 30 instead of y 250.
    const int houses = c.packages ? PixelsOf(img, kOreoHouse, -330, -180, 30, 160)
                                  : PixelsOf(img, kOreoHouse, -330, -180, 250, 390);
    EXPECT_GT(houses, 6000) << "the first house";
    // Both layouts measure the same rectangle. In the plain one the houses stand there, so a few
    // pixels of the card's colour are tolerated instead of asking for zero.
    const int card = PixelsOf(img, kCard, -300, 300, 270, 420);
    if (c.packages)
        EXPECT_GT(card, 40000) << "the package card";
    else
        EXPECT_LT(card, 2000) << "no package card";
    const auto faults = TextFaults(h.Find("UI Root"));
    EXPECT_TRUE(faults.empty()) << Lines(faults);
    if (std::string(c.language) == "KOR") {
        EXPECT_EQ(screenshot::EnglishLeft(), "");
    }
    // Empty or hidden labels are passed over, since they have no drawn letters to compare with
    // their background.
    for (auto* l : h.Find("UI Root")->GetComponentsInChildren<eng::UILabel>(false))
        if (l->isVisible() && !l->text().empty()) {
            EXPECT_GE(screenshot::Contrast(img, *l), 3) << l->gameObject()->name() << " " << l->text();
        }
}

INSTANTIATE_TEST_SUITE_P(Store, StoreScreenshot,
                         ::testing::Values(Layout{"plain-en", "ENG", false}, Layout{"plain-ko", "KOR", false},
                                           Layout{"package-en", "ENG", true},
                                           Layout{"package-ko", "KOR", true}),
                         [](const auto& info) {
                             // Test names in googletest can't hold a dash, so "plain-en" becomes
                             // "plain_en"; the picture's file keeps the dash.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// The member pointer is the click handler that opens the house, and coins says which of the two
// preview objects that handler must bring up.
struct House {
    const char* name;
    const char* language;
    void (BakeryMgr::*open)();
    bool coins;
};

class StorePreviewScreenshot : public ::testing::TestWithParam<House> {};

// A house's preview reads clean: its counts, its guarantee and its price each on their own line, and a coin
// house, whose box holds no gold bags, shows no gold row.
TEST_P(StorePreviewScreenshot, ReadsClean) {
    const House& c = GetParam();
    GameHarness h{PhoneOf(c.language)};
    Enter(c.language);
    h.LoadScene("Store");
    // The handler is called on the manager of the loaded scene, so the scene has to be in place
    // first.
    h.RunFor(0.3f);
    (BakeryMgr::Find()->*c.open)();
    h.RunFor(0.5f);
    eng::GameObject* preview = h.Find(c.coins ? "UI Root/StoreGoldPreview" : "UI Root/StorePreview");
    // Fatal on purpose: the checks below use the pointer, and a preview under a hidden parent
    // would leave nothing to see in the picture.
    ASSERT_TRUE(preview && preview->activeInHierarchy());
    Shot(h, std::string("store-preview-") + c.name);
    const auto faults = TextFaults(preview);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
    if (std::string(c.language) == "KOR") {
        EXPECT_EQ(screenshot::EnglishLeft(), "");
    }
    // A row with nothing to count has to be hidden, so a visible label that reads exactly "0" is a
    // failure. Numbers such as "60" pass, because the whole text is compared.
    for (eng::UILabel* l : preview->GetComponentsInChildren<eng::UILabel>(false))
        if (l->isVisible() && l->text() == "0") ADD_FAILURE() << l->gameObject()->name() << " shows a bare 0";
}

INSTANTIATE_TEST_SUITE_P(Store, StorePreviewScreenshot,
                         ::testing::Values(House{"jelly-en", "ENG", &BakeryMgr::ClickCash_1, false},
                                           House{"jelly-ko", "KOR", &BakeryMgr::ClickCash_2, false},
                                           House{"coin-en", "ENG", &BakeryMgr::ClickGold_1, true},
                                           House{"coin-ko", "KOR", &BakeryMgr::ClickGold_2, true}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

struct PopUpCase {
    const char* name;
    const char* language;
};

class StorePopUpScreenshot : public ::testing::TestWithParam<PopUpCase> {};

// The exchange question, the got message and a package's character pop-up read clean and in the player's
// language.
TEST_P(StorePopUpScreenshot, ReadClean) {
    const PopUpCase& c = GetParam();
    const bool korean = std::string(c.language) == "KOR";
    GameHarness h{PhoneOf(c.language)};
    Enter(c.language);
    // Unlocked before the scene loads, so that the carousel has a first card to touch further
    // down.
    for (const char* key :
         {LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen, LimitPackCtrl::strCottonCandy})
        chartest::SetCharState(key, UserChar::stUnLock);
    h.LoadScene("Store");
    h.RunFor(0.3f);
    BakeryMgr* mgr = BakeryMgr::Find();
    // Draws and checks one open pop-up, then closes it. The fatal check leaves this lambda only,
    // so a pop-up that failed to open doesn't keep the next ones from being tested.
    auto check = [&](const std::string& what, eng::GameObject* pop, bool contrast) {
        ASSERT_TRUE(pop && pop->activeInHierarchy()) << what;
        eng::Image img = Shot(h, "store-" + what + "-" + c.name);
        const auto faults = TextFaults(pop);
        EXPECT_TRUE(faults.empty()) << what << Lines(faults);
        for (auto* l : pop->GetComponentsInChildren<eng::UILabel>(false))
            if (contrast && l->isVisible() && !l->text().empty()) {
                EXPECT_GE(screenshot::Contrast(img, *l), 3) << what << ": " << l->text();
            }
        if (korean) {
            EXPECT_EQ(screenshot::EnglishLeft(), "") << what;
        }
        // Hidden again so that it doesn't lie over the next pop-up's picture or add its texts to
        // the next check.
        pop->SetActive(false);
    };
    mgr->ClickCoin2();
    h.RunFor(0.3f);
    check("exchange", h.Find("UI Root/StoreCoinPopUp"), true);
    // Called directly, without a purchase, to bring up the got message for 10 jelly beans.
    StoreJellyGold::Find()->PlayJellyBean(10);
    h.RunFor(0.3f);
    check("got", StoreJellyGold::Find()->objGetPopUp.get(), true);
    mgr->ListLimitPackage[0]->GetComponent<LimitPackCtrl>()->TouchButton();
    h.RunFor(0.5f);
    // The information pop-up's badges keep the collection's look.
    check("package", mgr->objLimitCharPopUp.get(), false);
}

INSTANTIATE_TEST_SUITE_P(Store, StorePopUpScreenshot,
                         ::testing::Values(PopUpCase{"en", "ENG"}, PopUpCase{"ko", "KOR"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The continue offer over the board: its watch button in the middle of the lower half.
TEST(ContinueOfferScreenshot, ShowsTheOfferOverTheBoard) {
    endtest::EndScene s;
    s.SetDeck(endtest::Deck({2, 1, 0, 0}));
    s.Start();
    s.gm()->GameLevel = 37;
    s.BlockOnTheBottomLine();
    // The check is run by hand once the board is blocked, and the offer must be up before time
    // runs on for the picture.
    s.mode()->GameOverCheck();
    ASSERT_TRUE(s.ui()->ObjAdsPopUp->activeSelf());
    s.h.RunFor(1.5f);
    eng::Image img = Shot(s.h, "continue-offer");
    EXPECT_GT(PixelsOf(img, {0xFF, 0xD5, 0x4A}, -90, 90, -330, -270), 4000) << "the watch button";
    EXPECT_GT(PixelsOf(img, {0xE0, 0x44, 0x7A}, -100, 100, -140, 60), 3000) << "the watch's gauge";
}

}  // namespace

namespace {

// The package carousel comes to rest on a whole card after every slide: the card fills the middle of the
// view and both of its sides.
TEST(StoreCarouselScreenshot, EachSlideComesToRestOnAWholeCard) {
    GameHarness h{PhoneOf("ENG")};
    Enter("ENG");
    for (const char* key :
         {LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen, LimitPackCtrl::strCottonCandy})
        chartest::SetCharState(key, UserChar::stUnLock);
    h.LoadScene("Store");
    h.RunFor(0.8f);
    // Pictures fall about 0.8, 3.8, 6.8 and 9.8 seconds after loading. Four pictures for three
    // cards also take in the slide that follows the third card.
    for (int slide = 0; slide < 4; ++slide) {
        eng::Image img;
        ASSERT_TRUE(screenshot::Draw(h, img));
        ASSERT_TRUE(screenshot::Write(h, "store-carousel-" + std::to_string(slide)));
        screenshot::DrawNothing();
        // Both ends of the card, and its middle under the texts.
        EXPECT_GT(PixelsOf(img, kCard, -300, -280, 300, 390), 1500) << "slide " << slide;
        // A strip is 20 by 90 units, 1800 at one pixel a unit, so 1500 needs it nearly filled.
        // Checking both ends catches a card that stopped too far to either side.
        EXPECT_GT(PixelsOf(img, kCard, 280, 300, 300, 390), 1500) << "slide " << slide;
        EXPECT_GT(PixelsOf(img, kCard, -10, 10, 262, 274), 200) << "slide " << slide;
        h.RunFor(3.f);
    }
}

}  // namespace
