/*
 * Drives the store scene with the real tables and checks balances, labels, pop-ups and the package
 * carousel. The Store fixture prepares tables, player, package states and purchasing before it
 * loads the scene, because the scene builds its layout from them. Tests then press the same
 * handlers the buttons use; purchases and adverts are answered by local services that are scripted
 * beforehand, and the harness is stepped so that the answers arrive. UserData, DataMgr,
 * InAppPurchaser and ServicesModule are reached through static calls, so the fixture's order of
 * setup matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharStateSupport.h"
#include "common/CashGoldMgr.h"
#include "common/PopUp.h"
#include "data/DataMgr.h"
#include "engine/core/Transform.h"
#include "engine/services/LocalAdverts.h"
#include "engine/services/LocalPurchasing.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UILabel.h"
#include "rewards/AdsStore.h"
#include "rewards/BakeryMgr.h"
#include "rewards/BuyJellyBean.h"
#include "rewards/InAppPurchaser.h"
#include "rewards/LimitPackCtrl.h"
#include "rewards/StoreCoinPopUp.h"
#include "rewards/StoreGetPopUpCtrl.h"
#include "rewards/StoreJellyGold.h"
#include "rewards/StorePreviewCtrl.h"
#include "save/UserData.h"
#include "screens/InfoPopUp_Store_Unlock.h"
#include "tests/game/GameHarness.h"

namespace {

using R = eng::PurchaseFailureReason;

using chartest::SetCharState;

// The store with the real tables, entered with the given packages on offer.
struct Store {
    // Declared first so that the harness is running before the constructor's body loads tables and
    // scenes, and is still there while the tests use the pointers found through it.
    GameHarness h;
    DataMgr* data = nullptr;

    // The keys on offer may come in any order, and with none given the store opens in its plain
    // layout. The language is the game's own setting, while system is what the phone reports;
    // prices and texts can therefore be tested together or apart.
    explicit Store(std::vector<const char*> onOffer = {}, const char* language = "ENG",
                   const char* system = "English")
        : h(Options(system)) {
        data = DataMgr::CreateWithReaders();
        EXPECT_TRUE(data->LoadData()) << data->LoadError();
        UserData::CreateUserData();
        UserData::set_Language(language);
        // All three packages are locked first, so that the player's starting state adds no card of
        // its own. Only the keys in onOffer are unlocked afterwards: with just strCoinQueen the
        // carousel holds one card, "LimitCoinQueen(Clone)".
        for (const char* key :
             {LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen, LimitPackCtrl::strCottonCandy})
            SetCharState(key, UserChar::stLock);
        for (const char* key : onOffer)
            SetCharState(key, UserChar::stUnLock);
        // Purchasing is started before the store opens and given three steps to get ready, so that
        // a test can buy at once.
        InAppPurchaser::Instance()->InitializePurchasing();
        h.Step(3);
        h.LoadScene("Store");
        h.Step(2);
    }
    // Static because it is called in the initialiser of h, before the rest of the fixture exists.
    static eng::test::Harness::Options Options(const char* system) {
        eng::test::Harness::Options o;
        o.offline = true;
        o.systemLanguage = system;
        return o;
    }
    // Looked up afresh on each call and not kept, so it finds the current scene's manager after a
    // test has left the store and come back.
    BakeryMgr* mgr() const { return BakeryMgr::Find(); }
    StoreJellyGold* fly() const { return StoreJellyGold::Find(); }
    StorePreviewCtrl* preview(bool gold) const {
        return (gold ? mgr()->objStoreGoldPreview : mgr()->objStorePreview)->GetComponent<StorePreviewCtrl>();
    }
    // Names come in the order of the manager's list, which is also the order of the cards from
    // left to right, and keep the "(Clone)" ending.
    std::vector<std::string> cardNames() const {
        std::vector<std::string> out;
        for (auto& c : mgr()->ListLimitPackage)
            out.push_back(c->name());
        return out;
    }
    bool gotShown() const { return fly()->objGetPopUp->activeSelf(); }
    std::string gotText() const {
        return fly()->objGetPopUp->GetComponent<StoreGetPopUpCtrl>()->mgLabel->text();
    }
    int toasts() const { return static_cast<int>(eng::FindObjectsOfType<PopUp>().size()); }
    // Gives the last pop-up found, or an empty text when there is none, so a missing toast fails
    // the comparison and doesn't crash.
    std::string toastText() const {
        auto all = eng::FindObjectsOfType<PopUp>();
        return all.empty() ? "" : all.back()->MessageLabel->text();
    }
    static std::string Label(eng::GameObject* g, const char* path) {
        eng::Transform* t = g->transform()->Find(path);
        auto* l = t ? t->gameObject()->GetComponent<eng::UILabel>() : nullptr;
        return l ? l->text() : "<none>";
    }
    // Returns the table's own row by reference, so a test can change a price or a guarantee in
    // place. Do it before opening the preview that shows it. An unknown box throws, as there is no
    // row to refer to.
    RadomBoxData& row(const char* box) {
        for (auto& r : data->DataRandomProb->rootData.RandomDataClass.ListRadomBoxData)
            if (r.Box == box) return r;
        throw std::runtime_error("no row");
    }
};

// Holds the balance before, the price asked, whether it should be paid, and the balance after,
// which equals the one before when payment is refused.
struct PayCase {
    const char* name;
    bool coins;
    int64_t balance, price;
    bool paid;
    int64_t left;
};

class Paying : public ::testing::TestWithParam<PayCase> {};

TEST_P(Paying, BelowEqualAbove) {
    const PayCase& c = GetParam();
    Store s;
    (c.coins ? UserData::set_Coin : UserData::set_JellyBean)(c.balance);
    // The return value and the balance are checked separately: with 999 against 1000 the call must
    // answer false and also leave the 999 untouched.
    const bool paid = c.coins ? s.mgr()->UseGold(c.price) : s.mgr()->UseCash(c.price);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(c.coins ? UserData::Coin() : UserData::JellyBean(), c.left);
    // Both currencies are compared, so paying with one must not leave the bar with a wrong figure
    // for the other.
    if (c.paid) {
        // The bar shows the full balances.
        EXPECT_EQ(s.mgr()->cashgoldMgr->lnPreUserGold(), UserData::Coin());
        EXPECT_EQ(s.mgr()->cashgoldMgr->lnPreUserCash(), UserData::JellyBean());
    }
}

// The equal cases mark the boundary: 1000 against 1000 pays and leaves 0, so a balance that just
// covers the price is enough.
INSTANTIATE_TEST_SUITE_P(Store, Paying,
                         ::testing::Values(PayCase{"coins_below", true, 999, 1000, false, 999},
                                           PayCase{"coins_equal", true, 1000, 1000, true, 0},
                                           PayCase{"coins_above", true, 4600, 4500, true, 100},
                                           PayCase{"jellybeans_below", false, 59, 60, false, 59},
                                           PayCase{"jellybeans_equal", false, 60, 60, true, 0},
                                           PayCase{"jellybeans_above", false, 400, 300, true, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Store, ExchangeOfferThreeWithExactlyEnough) {
    Store s;
    UserData::set_JellyBean(1000);
    // Starting from 7 coins shows that the exchange adds to the balance and doesn't replace it: 7
    // + 12000 = 12007.
    UserData::set_Coin(7);
    s.mgr()->ClickCoin3();
    StoreCoinPopUp* ex = s.mgr()->coinYesNoPopUp.get();
    ASSERT_TRUE(ex->gameObject()->activeSelf());
    EXPECT_EQ(ex->goldLabel->text(), "Exchange jelly beans for gold?");
    ex->StoreOk();
    EXPECT_EQ(UserData::JellyBean(), 0);
    EXPECT_EQ(UserData::Coin(), 12007);
    // The fly-in carries the amount gained, 12000, and not the new balance of 12007.
    EXPECT_EQ(s.fly()->LnGoldCount, 12000);
    EXPECT_FALSE(ex->gameObject()->activeSelf());
    // The balances change inside StoreOk, but the label counts up over time, so it is read after a
    // second. It groups its digits, unlike the raw number.
    s.h.RunFor(1.f);
    EXPECT_EQ(s.mgr()->cashgoldMgr->GoldLabel->text(), "12,007");
}

TEST(Store, TheFlyInsHideThemselvesWhenTheirFlightEnds) {
    Store s;
    StoreJellyGold* fly = s.fly();
    eng::GameObject* gold = fly->AniGold->gameObject();
    eng::GameObject* bean = fly->AniJellyBean->gameObject();
    for (int round = 0; round < 2; ++round) {  // a second flight ends the same way
        // Both flights are started directly, with no payment, so the test depends on the
        // animations alone. Each must switch its object on at once and off again within the second
        // that follows.
        fly->PlayGoldAnimation();
        fly->PlayJellyBeanAnimation();
        EXPECT_TRUE(gold->activeSelf());
        EXPECT_TRUE(bean->activeSelf());
        s.h.RunFor(1.f);
        EXPECT_FALSE(gold->activeSelf()) << "round " << round;
        EXPECT_FALSE(bean->activeSelf()) << "round " << round;
    }
}

TEST(Store, NotEnoughShowsTheToastPaysNothingAndThePopUpStays) {
    Store s;
    // One short of the 10 jelly beans that the first offer costs.
    UserData::set_JellyBean(9);
    s.mgr()->ClickCoin1();
    StoreCoinPopUp* ex = s.mgr()->coinYesNoPopUp.get();
    ex->StoreOk();
    EXPECT_EQ(UserData::JellyBean(), 9);
    EXPECT_EQ(UserData::Coin(), 0);
    EXPECT_TRUE(ex->gameObject()->activeSelf());
    EXPECT_EQ(s.toastText(), "Not enough jelly beans.");

    // The same rule for coins: 999 doesn't cover the first coin house. The preview must be open
    // before its buy button is pressed.
    UserData::set_Coin(999);
    s.mgr()->ClickGold_1();
    StorePreviewCtrl* p = s.preview(true);
    ASSERT_TRUE(p->gameObject()->activeSelf());
    p->BuyGoldButton();
    EXPECT_EQ(UserData::Coin(), 999);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(s.toastText(), "Not enough gold.");
}

TEST(Store, LabelsOfHousesAndOffers) {
    Store s;
    eng::GameObject* plain = s.mgr()->objStoreScrollView.get();
    EXPECT_EQ(s.Label(plain, "House_Cash1/Price"), "60");
    EXPECT_EQ(s.Label(plain, "House_Gold2/Price"), "4500");
    EXPECT_EQ(s.Label(plain, "House_Cash1/Title"), "Cookie Sandwich House");
    const char* coins[] = {"100", "1100", "12000"};
    const char* beans[] = {"10", "100", "1000"};
    // For i = 0 this reads "Coin1/Top" and "Coin1/Bottom": the coins gained, 100, over the jelly
    // beans they cost, 10.
    for (int i = 0; i < 3; ++i) {
        const std::string offer = "Coin" + std::to_string(i + 1);
        EXPECT_EQ(s.Label(plain, (offer + "/Top").c_str()), coins[i]);
        EXPECT_EQ(s.Label(plain, (offer + "/Bottom").c_str()), beans[i]);
    }
    // A bundle is laid out the same way, but its price is real money. The currency sign is a label
    // of its own below the price, so the amount is compared without it.
    EXPECT_EQ(s.Label(plain, "Bundle3/Top"), "700");
    EXPECT_EQ(s.Label(plain, "Bundle3/Bottom"), "9.99");
    EXPECT_EQ(s.Label(plain, "Bundle3/Bottom/Mark"), "$");
}

TEST(Store, PreviewGuaranteeAndPriceTexts) {
    Store s;
    // The row is changed after the store has loaded and before the click, which works because the
    // preview takes its figures when it opens. With no Gorgeous guarantee and three Savory, the
    // block for a single guarantee shows and the block for two stays hidden.
    s.row("shop_cashbox1").Need_GorgeousCount = 0;
    s.row("shop_cashbox1").Need_SavoryCount = 3;
    // A price of 0 is still written as "0" on the jelly bean button, and the coin button stays
    // off.
    s.row("shop_cashbox1").Cost_Cash = 0;
    s.mgr()->ClickCash_1();
    StorePreviewCtrl* p = s.preview(false);
    EXPECT_TRUE(p->objGuaranteeOne_eng->activeSelf());
    EXPECT_FALSE(p->objGuaranteeTwo_eng->activeSelf());
    EXPECT_EQ(s.Label(p->objGuaranteeOne_eng.get(), "Savory/NumLabel"), "3");
    EXPECT_EQ(s.Label(p->obj_jellyBtn.get(), "PriceLabel"), "0");
    EXPECT_FALSE(p->obj_GoldBtn->activeSelf());
    p->ClosePreviewPopUp();

    // The preview groups its digits, "12,000", while the house's label in the store list writes
    // "4500" plainly.
    s.row("shop_goldbox2").Cost_Gold = 12000;
    s.mgr()->ClickGold_2();
    StorePreviewCtrl* g = s.preview(true);
    EXPECT_EQ(s.Label(g->obj_GoldBtn.get(), "PriceLabel"), "12,000");
    EXPECT_EQ(g->uiTitleLabelBox->text(), "Cake House");
    EXPECT_EQ(g->sprBox->spriteName(), "store_house_3");
}

TEST(Store, AHouseRowWithoutJellybeanPriceShowsItsCoinPrice) {
    // Sets everything up by hand because Store loads the scene in its constructor. The house
    // labels are filled on entry, so the row has to be changed before that.
    GameHarness h;
    DataMgr* data = DataMgr::CreateWithReaders();
    ASSERT_TRUE(data->LoadData());
    for (auto& r : data->DataRandomProb->rootData.RandomDataClass.ListRadomBoxData)
        if (r.Box == "shop_cashbox2") {
            // With Cost_Cash at 0 the label falls back to Cost_Gold and must read "777", not "0".
            r.Cost_Cash = 0;
            r.Cost_Gold = 777;
        }
    UserData::CreateUserData();
    for (const char* key :
         {LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen, LimitPackCtrl::strCottonCandy})
        SetCharState(key, UserChar::stLock);
    h.LoadScene("Store");
    h.Step(2);
    EXPECT_EQ(Store::Label(BakeryMgr::Find()->objStoreScrollView.get(), "House_Cash2/Price"), "777");
}

// --- purchases in the store ---

TEST(StorePurchase, ABundleShowsWhatItGaveAndItsOkRollsTheCounter) {
    Store s;
    // The answer is scripted before the purchase is asked for; the steps after the request let it
    // come back.
    eng::ServicesModule::Get().localPurchasing().ScriptSuccess();
    InAppPurchaser::Instance()->BuyProduct_3();
    s.h.Step(3);
    // The jelly beans are already credited when the message appears. Its OK button only closes it
    // and lets the counter on the bar roll up to 700, so closing the game before pressing OK loses
    // nothing from the balance.
    EXPECT_EQ(UserData::JellyBean(), 700);
    ASSERT_TRUE(s.gotShown());
    EXPECT_EQ(s.gotText(), "You received 700 jelly beans!");
    // Goes through the button's own OnClick, so the link from button to handler is tested too.
    s.fly()->objGetPopUp->GetComponent<StoreGetPopUpCtrl>()->btn->OnClick();
    EXPECT_FALSE(s.gotShown());
    s.h.RunFor(1.f);
    EXPECT_EQ(s.mgr()->cashgoldMgr->CashLabel->text(), "700");
}

TEST(StorePurchase, APackageOnOfferTakesItsCardAndThanks) {
    Store s({LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen, LimitPackCtrl::strCottonCandy});
    ASSERT_EQ(s.mgr()->LimitListCount(), 3);
    eng::ServicesModule::Get().localPurchasing().ScriptSuccess();
    InAppPurchaser::Instance()->BuyProduct_PackageCoinQueen();
    s.h.Step(3);
    EXPECT_TRUE(
        UserData::Instance()->isGetCharacters(UserData::Instance()->FindCharID(LimitPackCtrl::strCoinQueen)));
    // The package brings 300 jelly beans along with its character.
    EXPECT_EQ(UserData::JellyBean(), 300);
    EXPECT_EQ(s.mgr()->LimitListCount(), 2);
    // The bought card goes and the others close the gap, 700 apart from 0. The cotton card, third
    // before, now stands at 700.
    EXPECT_EQ(s.cardNames(), (std::vector<std::string>{"LimitCandyCorn(Clone)", "LimitCotton(Clone)"}));
    EXPECT_EQ(s.mgr()->ListLimitPackage[0]->transform()->localPosition().x, 0.f);
    EXPECT_EQ(s.mgr()->ListLimitPackage[1]->transform()->localPosition().x, 700.f);
    // The row of dots follows the number of cards, so two dots replace three. The slide goes on,
    // as two cards are still enough for it.
    EXPECT_TRUE(s.mgr()->objDot_2->activeSelf());
    EXPECT_FALSE(s.mgr()->objDot_3->activeSelf());
    EXPECT_TRUE(s.mgr()->limitRoutineRunning());
    EXPECT_EQ(s.gotText(), "Thank you for your purchase!");
    s.fly()->objGetPopUp->GetComponent<StoreGetPopUpCtrl>()->btn->OnClick();
    // The OK press hands the package's jelly beans to the fly-in.
    EXPECT_EQ(s.fly()->LnJellyCount, 300);
    EXPECT_FALSE(s.gotShown());
}

TEST(StorePurchase, BuyingTheLastPackageGoesBackToThePlainLayout) {
    // A single package has a card but nothing to slide to; once it is bought the manager swaps the
    // two scroll views.
    Store s({LimitPackCtrl::strCottonCandy});
    EXPECT_TRUE(s.mgr()->objStore_LimitScrollView->activeSelf());
    eng::ServicesModule::Get().localPurchasing().ScriptSuccess();
    InAppPurchaser::Instance()->BuyProduct_PackageCotton();
    s.h.Step(3);
    EXPECT_EQ(s.mgr()->LimitListCount(), 0);
    EXPECT_TRUE(s.mgr()->objStoreScrollView->activeSelf());
    EXPECT_FALSE(s.mgr()->objStore_LimitScrollView->activeSelf());
    EXPECT_FALSE(s.mgr()->limitRoutineRunning());
}

// The one handler of the run still shows its grants on a second visit.
TEST(StorePurchase, ASecondVisitStillShowsTheGrant) {
    Store s;
    // Leaving the store and entering it again gives the purchase handler a new scene to show its
    // message in. The grant and the message are checked separately, since the balance could be
    // right with no pop-up shown.
    s.h.LoadScene("Main");
    s.h.Step(5);
    s.h.LoadScene("Store");
    s.h.Step(2);
    eng::ServicesModule::Get().localPurchasing().ScriptSuccess();
    InAppPurchaser::Instance()->BuyProduct_1();
    s.h.Step(3);
    EXPECT_EQ(UserData::JellyBean(), 60);
    EXPECT_TRUE(s.gotShown());
}

// --- the carousel ---

struct CarouselCase {
    const char* name;
    // The cases list keys in a different order from the cards they expect, because the carousel's
    // order is its own: candy corn, coin queen, cotton.
    std::vector<const char*> onOffer;
    std::vector<std::string> cards;
    // Tells which of the two scroll views is on; the other one must be off.
    bool packageLayout;
    int dots;  // 0, 2 or 3
    // True from two cards up, the same limit as for the dots.
    bool routine;
};

class Carousel : public ::testing::TestWithParam<CarouselCase> {};

TEST_P(Carousel, OnEntry) {
    const CarouselCase& c = GetParam();
    Store s(c.onOffer);
    EXPECT_EQ(s.cardNames(), c.cards);
    EXPECT_EQ(s.mgr()->objStore_LimitScrollView->activeSelf(), c.packageLayout);
    EXPECT_EQ(s.mgr()->objStoreScrollView->activeSelf(), !c.packageLayout);
    EXPECT_EQ(s.mgr()->objDot_2->activeSelf(), c.dots == 2);
    EXPECT_EQ(s.mgr()->objDot_3->activeSelf(), c.dots == 3);
    EXPECT_EQ(s.mgr()->limitRoutineRunning(), c.routine);
    // The first card rests for about three seconds: the offset is still 0 after 2.9 seconds, and
    // by 3.4 the panel has moved one card width, 700. The panel itself moves to -700 while its
    // clip offset grows to 700, which keeps the visible window in place as the cards pass under
    // it.
    if (c.routine) {
        eng::UIPanel* panel = s.mgr()->objLimitScroll.get();
        s.h.RunFor(2.9f);
        EXPECT_EQ(panel->clipOffset().x, 0.f);
        s.h.RunFor(0.5f);
        EXPECT_FLOAT_EQ(panel->clipOffset().x, 700.f);
        EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, -700.f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Store, Carousel,
    ::testing::Values(CarouselCase{"three",
                                   {LimitPackCtrl::strCottonCandy, LimitPackCtrl::strCoinQueen,
                                    LimitPackCtrl::strCandyCorn},
                                   {"LimitCandyCorn(Clone)", "LimitCoinQueen(Clone)", "LimitCotton(Clone)"},
                                   true,
                                   3,
                                   true},
                      CarouselCase{"two",
                                   {LimitPackCtrl::strCottonCandy, LimitPackCtrl::strCoinQueen},
                                   {"LimitCoinQueen(Clone)", "LimitCotton(Clone)"},
                                   true,
                                   2,
                                   true},
                      CarouselCase{
                          "one", {LimitPackCtrl::strCoinQueen}, {"LimitCoinQueen(Clone)"}, true, 0, false},
                      CarouselCase{"none", {}, {}, false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Carousel, ACardExactlyHalfACardAwayStillLightsItsDot) {
    Store s({LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen});
    // Cards stand at 0 and 700, so at 350 both are exactly 350 away and both dots light. At 351
    // the first is too far and goes dark: the limit of half a card is inclusive.
    s.mgr()->objLimitScroll->set_clipOffset({350, 0});
    s.mgr()->LightDotsByPosition();
    EXPECT_TRUE(s.mgr()->objDot_2_Image[0]->activeSelf());
    EXPECT_TRUE(s.mgr()->objDot_2_Image[1]->activeSelf());
    s.mgr()->objLimitScroll->set_clipOffset({351, 0});
    s.mgr()->LightDotsByPosition();
    EXPECT_FALSE(s.mgr()->objDot_2_Image[0]->activeSelf());
}

TEST(Carousel, ADotJumpsToItsCardAndRestartsTheSlide) {
    Store s({LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen, LimitPackCtrl::strCottonCandy});
    s.h.RunFor(3.1f);  // mid-slide
    s.mgr()->Limit3_Button_3();
    // The third card stands at 2 x 700 = 1400, and the jump arrives there at once, with no slide.
    EXPECT_FLOAT_EQ(s.mgr()->objLimitScroll->clipOffset().x, 1400.f);
    EXPECT_TRUE(s.mgr()->objDot_3_Image[2]->activeSelf());
    EXPECT_FALSE(s.mgr()->objDot_3_Image[0]->activeSelf());
    // If the interrupted slide were still running it would pull the panel away from 1400 during
    // this second. The routine is running again, but in its waiting time.
    s.h.RunFor(1.f);
    EXPECT_FLOAT_EQ(s.mgr()->objLimitScroll->clipOffset().x, 1400.f);
    EXPECT_TRUE(s.mgr()->limitRoutineRunning());
}

TEST(Carousel, ACardOpensThePackagePopUpWithItsCharacter) {
    Store s({LimitPackCtrl::strCandyCorn, LimitPackCtrl::strCoinQueen});
    // The cards follow the carousel's order, so index 0 is the candy corn card here.
    auto* card = s.mgr()->ListLimitPackage[0]->GetComponent<LimitPackCtrl>();
    card->TouchButton();
    ASSERT_TRUE(s.mgr()->objLimitCharPopUp->activeSelf());
    auto* pop = s.mgr()->objLimitCharPopUp->GetComponent<InfoPopUp_Store_Unlock>();
    ASSERT_TRUE(pop && pop->infoUserChar());
    // The character is passed from card to pop-up, so the two ids must agree.
    EXPECT_EQ(pop->infoUserChar()->char_id(), card->nCharID);
    EXPECT_FALSE(s.mgr()->limitRoutineRunning());  // the touch stops the slide
}

// With one card the slide was never running, so closing must not start it; with two it has to come
// back.
struct CloseCase {
    const char* name;
    std::vector<const char*> onOffer;
    bool slidesAgain;
};

class PackagePopUpClose : public ::testing::TestWithParam<CloseCase> {};

// Closing the package pop-up lets the carousel slide again, unless it holds a single card.
TEST_P(PackagePopUpClose, RestartsTheCarouselWithMoreThanOneCard) {
    Store s(GetParam().onOffer);
    // The touch stops the slide first, so a routine found running after the close was started by
    // the close itself.
    s.mgr()->ListLimitPackage[0]->GetComponent<LimitPackCtrl>()->TouchButton();
    auto* pop = s.mgr()->objLimitCharPopUp->GetComponent<InfoPopUp_Store_Unlock>();
    pop->CloseStoreButton();
    EXPECT_FALSE(s.mgr()->objLimitCharPopUp->activeSelf());
    EXPECT_EQ(s.mgr()->limitRoutineRunning(), GetParam().slidesAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Store, PackagePopUpClose,
    ::testing::Values(CloseCase{"one", {LimitPackCtrl::strCoinQueen}, false},
                      CloseCase{"two", {LimitPackCtrl::strCoinQueen, LimitPackCtrl::strCottonCandy}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The key decides which package is on offer, and line is the log entry that the purchase request
// for it must leave.
struct BuyCase {
    const char* key;
    const char* line;
    const char* name;
};

class PackagePopUpBuy : public ::testing::TestWithParam<BuyCase> {};

// The buy button asks for the package of the character on show, by its key.
TEST_P(PackagePopUpBuy, BuysThePackageOfItsCharacter) {
    // With this one package on offer, the first card is certain to be the one wanted.
    Store s({GetParam().key});
    s.mgr()->ListLimitPackage[0]->GetComponent<LimitPackCtrl>()->TouchButton();
    auto* pop = s.mgr()->objLimitCharPopUp->GetComponent<InfoPopUp_Store_Unlock>();
    eng::ServicesModule::Get().localPurchasing().ScriptSuccess();
    pop->BuyButton();
    // Read before any step: the request goes out within the button press, once, and for the right
    // product. The grant is checked after the steps.
    EXPECT_EQ(s.h.CountLog(GetParam().line), 1);
    s.h.Step(3);
    EXPECT_TRUE(UserData::Instance()->isGetCharacters(UserData::Instance()->FindCharID(GetParam().key)));
    EXPECT_FALSE(s.mgr()->objLimitCharPopUp->activeSelf());  // the grant closes it
}

INSTANTIATE_TEST_SUITE_P(Store, PackagePopUpBuy,
                         ::testing::Values(BuyCase{LimitPackCtrl::strCoinQueen, "Buy coinqueen", "coinqueen"},
                                           BuyCase{LimitPackCtrl::strCottonCandy, "Buy Cotton", "cotton"},
                                           BuyCase{LimitPackCtrl::strCandyCorn, "Buy CandyCorn",
                                                   "candycorn"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the store advert ---

struct AdvertCase {
    // The expected jelly beans are the whole balance, as the player starts with none.
    const char* name;
    eng::ShowResult result;
    int64_t jellybeans;
};

class StoreAdvert : public ::testing::TestWithParam<AdvertCase> {};

TEST_P(StoreAdvert, AFinishedOneGivesTen) {
    Store s;
    auto* advert = eng::GameObject::Find("FreeJellyBean")->GetComponent<AdsStore>();
    // Scripted before the show begins, so that the result is there when the advert ends.
    eng::ServicesModule::Get().localAdverts().ScriptResult(GetParam().result);
    advert->ShowRewardedAd();
    // The block goes up with the show and must come down however the show ends, or the store would
    // stay untouchable after a skipped or failed one.
    EXPECT_TRUE(s.mgr()->AdsTouchBlock->activeSelf());
    advert->ShowRewardedAd();  // a tap during the show
    // Both taps are answered by now. A finished show must leave 10, not 20, so the second tap
    // didn't start a reward of its own.
    s.h.Step(3);
    EXPECT_EQ(UserData::JellyBean(), GetParam().jellybeans);
    EXPECT_FALSE(s.mgr()->AdsTouchBlock->activeSelf());
    EXPECT_EQ(s.gotShown(), GetParam().jellybeans > 0);
    // Passed in by hand with no show going on. It must add nothing after a paid show, and nothing
    // after a skipped or failed one either.
    advert->HandleShowResult(eng::ShowResult::Finished);  // a second answer
    EXPECT_EQ(UserData::JellyBean(), GetParam().jellybeans);
}

INSTANTIATE_TEST_SUITE_P(Store, StoreAdvert,
                         ::testing::Values(AdvertCase{"finished", eng::ShowResult::Finished, 10},
                                           AdvertCase{"skipped", eng::ShowResult::Skipped, 0},
                                           AdvertCase{"failed", eng::ShowResult::Failed, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreAdvert, NotReadyDoesNothing) {
    Store s;
    // Set before the tap. With no advert ready the tap must not raise the touch block, since no
    // result would come to lower it.
    eng::ServicesModule::Get().localAdverts().set_ready(AdsBase::rewarded_video_id, false);
    eng::GameObject::Find("FreeJellyBean")->GetComponent<AdsStore>()->ShowRewardedAd();
    s.h.Step(3);
    EXPECT_FALSE(s.mgr()->AdsTouchBlock->activeSelf());
    EXPECT_EQ(UserData::JellyBean(), 0);
}

// The won sign, never the backslash our fonts would draw as it is.
TEST(Store, KoreanPhonePricesInWon) {
    Store s({LimitPackCtrl::strCandyCorn}, "KOR", "Korean");
    // The sign's three bytes in UTF-8, written out so that the comparison doesn't depend on the
    // encoding of the source.
    const std::string won = "\xE2\x82\xA9";
    // With a package on offer the package layout is the one in view, yet the labels of the plain
    // one are filled in as well and can be read.
    eng::GameObject* plain = s.mgr()->objStoreScrollView.get();
    EXPECT_EQ(s.Label(plain, "Bundle1/Bottom"), "1,200");
    EXPECT_EQ(s.Label(plain, "Bundle1/Bottom/Mark"), won);
    ASSERT_EQ(s.cardNames().size(), 1u);
    // On a package card the sign and the amount share one label, while a bundle keeps its sign in
    // the separate Mark label.
    EXPECT_EQ(s.mgr()->ListLimitPackage[0]->GetComponent<LimitPackCtrl>()->labelPrice->text(), won + "3,500");
    EXPECT_FALSE(s.mgr()->objTitleEn->activeSelf());
    EXPECT_TRUE(s.mgr()->objTitleKo->activeSelf());
}

TEST(Store, BackGoesToMain) {
    Store s;
    s.mgr()->GoMainScene();
    // The scene change is given a few steps, and the last load on record must then be the main
    // screen.
    s.h.Step(3);
    EXPECT_EQ(s.h.sceneLoads().back(), "Main");
}

}  // namespace
