/*
 * Drives InAppPurchaser against the local store and checks that three records agree: the jellybean
 * balance, the purchase ledger in the save, and the store's list of unacknowledged products.
 * Purchases start either from BuyProductID with a scripted outcome or from a hand-made product
 * passed to ProcessPurchase. A grant changes the balance and the ledger together; its
 * acknowledgement comes later, after the local write when offline and after the cloud commit when
 * online. Shop brings the parts up in the needed order: tables, user data, then the purchaser. Log
 * lines serve as the record of how many grants were made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "CharStateSupport.h"
#include "data/DataMgr.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalPurchasing.h"
#include "engine/services/ServiceOverlays.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"
#include "rewards/InAppPurchaser.h"
#include "save/UserData.h"
#include "save/UserDataClass.h"
#include "save/UserDataCloud.h"

namespace {

using Outcome = eng::LocalPurchasing::Outcome;
using R = eng::PurchaseFailureReason;

// A running game with an initialised purchaser. The harness is the first member, so the engine is
// up before the constructor body creates anything in it, and buyer only points at the shared
// instance.
struct Shop {
    eng::test::Harness h;
    InAppPurchaser* buyer = nullptr;

    // Inside Shop the plain name Options means the static helper below, which returns the harness
    // options.
    explicit Shop(bool offline) : Shop(Options(offline)) {}
    // Uses EXPECT because gtest's ASSERT macros contain a return that a constructor does not
    // allow. Initialisation finishes some frames after the call, hence the wait.
    explicit Shop(const eng::test::Harness::Options& options) : h(options) {
        DataMgr* data = DataMgr::CreateWithReaders();
        EXPECT_TRUE(data->LoadData()) << data->LoadError();
        UserData::CreateUserData();
        h.Step(5);
        buyer = InAppPurchaser::Instance();
        buyer->InitializePurchasing();
        EXPECT_TRUE(h.RunUntil([this] { return buyer->IsInitialized(); }, 60));
    }
    static eng::test::Harness::Options Options(bool offline) {
        eng::test::Harness::Options o;
        o.offline = offline;
        return o;
    }
    eng::LocalPurchasing& store() { return eng::ServicesModule::Get().localPurchasing(); }
    // The outcome has to be scripted before the purchase starts. The three steps let the store's
    // answer arrive; a cloud upload may need Settle as well.
    void Buy(const std::string& id, Outcome outcome) {
        store().ScriptPurchase(outcome);
        buyer->BuyProductID(id);
        h.Step(3);
    }
    // Lets the cloud upload (if any) run to its end.
    void Settle() { h.Step(30); }
};

using chartest::CharState;
using chartest::SetCharState;

// jellybeans is the rise over the starting balance, not the final balance; grants is both the
// number of "Grant " lines and, online, the number of cloud saves expected.
struct PurchaseCase {
    const char* name;
    const char* product;
    Outcome outcome;
    const char* coinQueenBefore;
    int64_t jellybeans;  // expected rise
    const char* coinQueenAfter;
    int grants;  // "Grant" lines
};

class Purchases : public ::testing::TestWithParam<PurchaseCase> {};

// What a delivered (or failed) purchase credits, online and without the cloud; every grant is acknowledged
// once durable.
TEST_P(Purchases, CreditOnceAndAcknowledge) {
    const PurchaseCase& c = GetParam();
    // Each round builds a new Shop, so the offline round does not build on the online one.
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        Shop s(offline);
        SetCharState("CharName_Coin_queen", c.coinQueenBefore);
        // Starting from 5 tells a credit from an overwrite: the third bundle must end at 5 + 700 =
        // 705, not 700.
        UserData::set_JellyBean(5);
        // The setup above changes the save and may start an upload. It is left to finish and its
        // lines are cleared, or its "Save success" would be counted with the grant's.
        s.Settle();
        s.h.ClearLog();
        s.Buy(c.product, c.outcome);
        s.Settle();
        EXPECT_EQ(UserData::JellyBean(), 5 + c.jellybeans);
        EXPECT_EQ(CharState("CharName_Coin_queen"), c.coinQueenAfter);
        EXPECT_EQ(s.h.CountLog("Grant "), c.grants);
        if (!offline) {
            // One commit for each grant, and none for a cancelled or declined purchase.
            EXPECT_EQ(s.h.CountLog("OnSavedGame Save success"), c.grants);
        }
        EXPECT_TRUE(s.store().UnacknowledgedProducts().empty());
    }
}

// The package credits 300 beans whether or not Coin Queen is already owned; only the state change
// from UnLock to Get falls away in the second case. Failed purchases leave both the beans and the
// state as they were.
INSTANTIATE_TEST_SUITE_P(Store, Purchases,
                         ::testing::Values(PurchaseCase{"third_bundle",
                                                        "jellybean_03",
                                                        {true, R::Unknown},
                                                        UserChar::stUnLock,
                                                        700,
                                                        UserChar::stUnLock,
                                                        1},
                                           PurchaseCase{"package_on_offer",
                                                        "package_coinqueen",
                                                        {true, R::Unknown},
                                                        UserChar::stUnLock,
                                                        300,
                                                        UserChar::stGet,
                                                        1},
                                           PurchaseCase{"package_owned",
                                                        "package_coinqueen",
                                                        {true, R::Unknown},
                                                        UserChar::stGet,
                                                        300,
                                                        UserChar::stGet,
                                                        1},
                                           PurchaseCase{"cancelled",
                                                        "jellybean_05",
                                                        {false, R::UserCancelled},
                                                        UserChar::stUnLock,
                                                        0,
                                                        UserChar::stUnLock,
                                                        0},
                                           PurchaseCase{"declined",
                                                        "package_coinqueen",
                                                        {false, R::PaymentDeclined},
                                                        UserChar::stUnLock,
                                                        0,
                                                        UserChar::stUnLock,
                                                        0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Purchase, TheGrantLogLineNamesProductTransactionAndAmounts) {
    Shop s(true);
    SetCharState("CharName_Coin_queen", UserChar::stUnLock);
    s.Buy("package_coinqueen", {true, R::Unknown});
    // The transaction id is matched by its shape, 32 lower-case hex digits after "local-". The
    // plus is escaped because it is an operator in a regex.
    const std::regex line(
        "Grant package_coinqueen id=local-[0-9a-f]{32}: jellybeans \\+300, CharName_Coin_queen Get");
    EXPECT_EQ(std::count_if(s.h.logLines().begin(), s.h.logLines().end(),
                            [&](const std::string& l) { return std::regex_search(l, line); }),
              1)
        << testing::PrintToString(s.h.logLines());
}

// Online, the store hears of the grant only once the cloud save that carries it is committed.
TEST(Purchase, OnlineTheAcknowledgementWaitsForTheCloudCommit) {
    Shop s(false);
    // Uploads from start-up must end first, or one of their commits could be taken for the one
    // that carries the grant.
    s.Settle();
    s.store().ScriptSuccess();
    s.buyer->BuyProductID("jellybean_01");
    // Stops on the first frame that shows the 60 beans, when the grant exists but its cloud save
    // is not yet committed. A fixed number of steps could run past that moment.
    ASSERT_TRUE(s.h.RunUntil([] { return UserData::JellyBean() == 60; }, 10));
    EXPECT_EQ(s.store().UnacknowledgedProducts(), std::vector<std::string>{"jellybean_01"});
    s.Settle();
    EXPECT_TRUE(s.store().UnacknowledgedProducts().empty());
    EXPECT_TRUE(s.h.HasLog("is in the cloud save: acknowledged"));
}

// A transaction delivered again (a kill before its acknowledgement) finds its ledger entry.
TEST(Purchase, OneTransactionDeliveredTwiceIsGrantedOnce) {
    // Calling ProcessPurchase directly allows the same transaction id twice. The second call
    // answers Complete, so the store can close the transaction, and the balance stays at 330
    // instead of 660.
    Shop s(true);
    eng::Product p{{"jellybean_02", "jellybean_02", eng::ProductType::Consumable}, true, "local-77"};
    s.buyer->ProcessPurchase(p);
    EXPECT_EQ(s.buyer->ProcessPurchase(p), eng::PurchaseProcessingResult::Complete);
    EXPECT_EQ(UserData::JellyBean(), 330);
    EXPECT_EQ(s.h.CountLog("Grant jellybean_02"), 1);
    EXPECT_TRUE(s.h.HasLog("Purchase jellybean_02 id=local-77 already granted"));
}

// The ledger travels with the balance: restoring a body restores both.
TEST(Purchase, TheLedgerIsInTheCloudBodyAndAnOldBodyReadsAsNoneGranted) {
    Shop s(true);
    eng::Product p{{"jellybean_01", "jellybean_01", eng::ProductType::Consumable}, true, "t-1"};
    s.buyer->ProcessPurchase(p);
    SaveJson::Json body = UserData::Instance()->data().ToJson();
    EXPECT_TRUE(body.contains("strPurchaseLedger"));
    const std::string whole = SaveJson::Dump(body);
    UserDataClass restored;
    // CheckBody answers nullopt when it accepts a body, and fills restored from it.
    ASSERT_EQ(UserDataCloud::CheckBody(std::vector<uint8_t>(whole.begin(), whole.end()), restored),
              std::nullopt);
    EXPECT_EQ(restored.strPurchaseLedger, body["strPurchaseLedger"].get<std::string>());
    // Without the key the body must still be accepted both ways, and the field stays unset instead
    // of becoming an error.
    body.erase("strPurchaseLedger");
    UserDataClass old;
    ASSERT_TRUE(UserDataClass::FromJson(body, old));
    EXPECT_FALSE(old.strPurchaseLedger.has_value());
    const std::string text = SaveJson::Dump(body);
    UserDataClass checked;
    EXPECT_EQ(UserDataCloud::CheckBody(std::vector<uint8_t>(text.begin(), text.end()), checked),
              std::nullopt);
}

// An id the saved ledger could not read back is refused where it comes in: granting it would leave the
// ledger unreadable, the game's own cloud bodies refused and every earlier entry forgotten.
TEST(Purchase, ATransactionIdTooLongForTheLedgerIsRefusedWhereItEnters) {
    Shop s(true);
    auto product = [](const std::string& transaction) {
        return eng::Product{
            {"jellybean_01", "jellybean_01", eng::ProductType::Consumable}, true, transaction};
    };
    // This first entry is the one that must survive the refusals below. A new grant answers
    // Pending because its acknowledgement comes later.
    ASSERT_EQ(s.buyer->ProcessPurchase(product("t-1")), eng::PurchaseProcessingResult::Pending);
    ASSERT_EQ(UserData::JellyBean(), 60);
    // One character over the limit and 200 characters are refused, exactly the limit is granted,
    // so the expected balance goes 60, 60, 120. The accepted id comes last, which shows that
    // refusals do not block later grants.
    const struct {
        size_t length;
        int64_t granted;
    } cases[] = {{cPurchaseLedger::kIdLimit + 1, 0}, {200, 0}, {cPurchaseLedger::kIdLimit, 60}};
    int64_t expected = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string id(c.length, 'x');
        s.buyer->ProcessPurchase(product(id));
        expected += c.granted;
        EXPECT_EQ(UserData::JellyBean(), expected);
        EXPECT_EQ(UserData::PurchaseLedger().Contains(id), c.granted > 0);
        EXPECT_TRUE(UserData::PurchaseLedger().Contains("t-1"));
        // After each case the whole save goes through the check a cloud body has to pass, so an
        // unreadable ledger would show at once.
        const std::string body = SaveJson::Dump(UserData::Instance()->data().ToJson());
        UserDataClass checked;
        EXPECT_EQ(UserDataCloud::CheckBody(std::vector<uint8_t>(body.begin(), body.end()), checked),
                  std::nullopt);
    }
    // One line for each of the two refused ids.
    EXPECT_EQ(s.h.CountLog("characters (over 128): nothing granted, left open"), 2);
    cPurchaseLedger ledger;
    // Add has its own limit check, so a caller that skips the earlier one still cannot store such
    // an id.
    EXPECT_FALSE(ledger.Add(std::string(cPurchaseLedger::kIdLimit + 1, 'y')));
    EXPECT_TRUE(ledger.listTransaction.empty());
}

// A grant whose write failed (a full disk) is held in memory: its line and its acknowledgement come once a
// later write has landed it, never before.
TEST(Purchase, AGrantWhoseWriteFailedIsLoggedAndAcknowledgedOnceAWriteLandsIt) {
    eng::test::Harness::Options o = Shop::Options(true);
    // The test needs a real file on disk for a write to fail.
    o.inMemoryPrefs = false;
    Shop s(o);
    // A directory will stand where the prefs writer puts its temporary file, so the write fails
    // while it is there. The inner directory keeps it from being empty, which also stops a plain
    // remove from clearing it.
    const auto blocker = s.h.dataDir() / "prefs.json.tmp";
    const int64_t start = UserData::JellyBean();
    std::filesystem::create_directories(blocker / "in-the-way");
    s.Buy("jellybean_01", {true, R::Unknown});
    EXPECT_TRUE(s.h.HasLog("the grant could not be saved yet"));
    EXPECT_EQ(s.h.CountLog("Grant jellybean_01"), 0);
    // The beans are only in memory so far, so the store must go on seeing the purchase as open.
    EXPECT_EQ(s.store().UnacknowledgedProducts(), std::vector<std::string>{"jellybean_01"});
    s.h.RunFor(6.f);  // the retry finds the disk still full
    EXPECT_EQ(s.h.CountLog("Grant jellybean_01"), 0);
    EXPECT_EQ(s.store().UnacknowledgedProducts().size(), 1u);
    std::filesystem::remove_all(blocker);
    // Nothing else is saved here: with the path free, the retry alone has to land the grant.
    s.h.RunFor(6.f);
    EXPECT_EQ(s.h.CountLog("Grant jellybean_01"), 1);
    EXPECT_TRUE(s.store().UnacknowledgedProducts().empty());
    // Opening the file again replaces the values in memory, so the balance below is the one that
    // reached the disk.
    ASSERT_TRUE(eng::PlayerPrefs::OpenFile(s.h.dataDir() / "prefs.json"));  // what the next run reads
    EXPECT_EQ(UserData::JellyBean(), start + 60);
}

// Online, grants wait for a cloud commit before they are acknowledged, and the ledger keeps only its newest
// entries: no more may wait at once than it can keep, or a kill would let the oldest be granted again.
TEST(Purchase, OnlineNoMoreGrantsWaitForTheCloudThanTheLedgerKeeps) {
    // The process id keeps test runs that share the temporary directory apart.
    const auto dir = std::filesystem::temp_directory_path() / ("mellow-open-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "services");
    // Must be greater than half of kLimit, or no grant would be held back and the first check
    // would prove nothing.
    constexpr int kOpen = 150;
    {
        nlohmann::json pending = nlohmann::json::array();
        for (int i = 0; i < kOpen; ++i)
            pending.push_back({{"transaction", "t-" + std::to_string(i)}, {"product", "jellybean_01"}});
        // The store's file has to exist before the harness starts on this directory. The stream is
        // a temporary, so it is flushed and closed at the end of this statement.
        std::ofstream(dir / "services" / "purchases.json")
            << nlohmann::json{{"nextTransaction", 1}, {"pending", pending}};
    }
    {
        eng::test::Harness::Options o;
        o.dataDir = dir;
        eng::test::Harness h(o);
        DataMgr* data = DataMgr::CreateWithReaders();
        ASSERT_TRUE(data->LoadData()) << data->LoadError();
        UserData::CreateUserData();
        h.Step(5);
        auto& games = eng::ServicesModule::Get().localGames();
        auto& store = eng::ServicesModule::Get().localPurchasing();
        // Set before the purchaser is initialised, so that no cloud commit can free a place during
        // the first wave.
        games.set_signInFails(true);
        const int64_t start = UserData::JellyBean();
        InAppPurchaser* buyer = InAppPurchaser::Instance();
        buyer->InitializePurchasing();
        ASSERT_TRUE(h.RunUntil([&] { return buyer->IsInitialized(); }, 60));
        h.Step(60);
        // Only half of what the ledger keeps is granted while nothing can be committed; the rest
        // stays with the store ungranted.
        EXPECT_EQ(UserData::JellyBean() - start, 60 * int64_t{cPurchaseLedger::kLimit / 2});
        // All 150 are still open: some are granted and wait for the cloud, the others are not
        // granted yet.
        EXPECT_EQ(store.UnacknowledgedProducts().size(), static_cast<size_t>(kOpen));
        games.set_signInFails(false);
        // With sign-in working again, a save gets the uploads going. A commit acknowledges the
        // grants it carries, which makes room for more, until none is open.
        UserData::Instance()->SaveData();
        EXPECT_TRUE(h.RunUntil([&] { return store.UnacknowledgedProducts().empty(); }, 600));
        // 60 * 150 = 9000 beans in total. Together with the line count this shows that no
        // transaction was skipped or granted twice across the waves.
        EXPECT_EQ(UserData::JellyBean() - start, 60 * kOpen);
        EXPECT_EQ(h.CountLog("Grant jellybean_01"), kOpen);
    }
    // Runs after the inner block has ended, so the harness that used the directory is already
    // gone.
    std::filesystem::remove_all(dir);
}

// Pending keeps the transaction open at the store. No ledger entry may be made either, since it
// would make a later delivery look already granted.
TEST(Purchase, AnUnknownProductGrantsNothingAndStaysOpen) {
    Shop s(true);
    eng::Product p{{"jellybean_99", "jellybean_99", eng::ProductType::Consumable}, true, "t-9"};
    EXPECT_EQ(s.buyer->ProcessPurchase(p), eng::PurchaseProcessingResult::Pending);
    EXPECT_EQ(UserData::JellyBean(), 0);
    EXPECT_FALSE(UserData::PurchaseLedger().Contains("t-9"));
    EXPECT_TRUE(s.h.HasLog("Purchase of an unknown product 'jellybean_99'"));
}

// Shop is not used because its constructor initialises the purchaser, and the first two calls need
// the state before that.
TEST(Purchase, ServiceLinesBeforeAndAfterInitialisation) {
    eng::test::Harness h;
    DataMgr* data = DataMgr::CreateWithReaders();
    ASSERT_TRUE(data->LoadData());
    InAppPurchaser* buyer = InAppPurchaser::Instance();
    buyer->BuyProductID("jellybean_01");
    buyer->RestorePurchase();
    EXPECT_TRUE(h.HasLog("BuyProductID FAIL. Not initialized."));
    EXPECT_TRUE(h.HasLog("RestorePurchases FAIL. Not initialized."));
    buyer->InitializePurchasing();
    // The second call must not start another initialisation: the count below allows one "PASS"
    // line.
    buyer->InitializePurchasing();
    ASSERT_TRUE(h.RunUntil([buyer] { return buyer->IsInitialized(); }, 60));
    EXPECT_EQ(h.CountLog("OnInitialized : PASS"), 1);
    // The same call as before now gets past the initialisation check and fails for a different
    // reason, the platform.
    buyer->RestorePurchase();
    EXPECT_TRUE(h.HasLog("RestorePurchases FAIL. Not supported on this platform. Current = "));
    buyer->BuyProductID("jellybean_42");
    EXPECT_TRUE(h.HasLog("BuyProductID: FAIL. Not purchasing product"));
}

// The store's own confirmation names the product as its card shows it, in the phone's language, and a
// cancel there grants nothing.
TEST(Purchase, TheConfirmationNamesTheProductAsItsCardShowsIt) {
    struct Case {
        const char* phone;
        const char* product;
        const char *title, *message, *buy, *cancel;
    } cases[] = {
        {"English", "jellybean_02", "Purchase",
         "Buy 330 jelly beans for $4.99?\n(local store: no money is spent)", "Buy", "Cancel"},
        {"English", "package_coinqueen", "Purchase",
         "Buy Coin Queen + 300 jelly beans for $4.99?\n(local store: no money is spent)", "Buy", "Cancel"},
        {"Korean", "jellybean_02", "구매",
         "젤리빈 330개\n₩5,900에 구매할까요?\n(로컬 스토어: 실제로 결제되지 않아요)", "구매", "취소"},
        {"Korean", "package_coinqueen", "구매",
         "코인 여왕 + 젤리빈 300개\n₩5,900에 구매할까요?\n(로컬 스토어: 실제로 결제되지 않아요)", "구매",
         "취소"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " " + c.product);
        eng::test::Harness::Options o;
        // The language is an option of the harness, so it is in place before Shop starts the game.
        o.systemLanguage = c.phone;
        Shop s(o);
        auto& overlays = eng::ServicesModule::Get().overlays();
        // Makes the confirmation wait for an answer from the test; no outcome is scripted here.
        overlays.set_interactive(true);
        const int64_t beans = UserData::JellyBean();
        s.buyer->BuyProductID(c.product);
        // Read without a step in between: the overlay must be up as soon as BuyProductID returns.
        const eng::ServiceOverlay* shown = overlays.Current();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->title, c.title);
        EXPECT_EQ(shown->message, c.message);
        EXPECT_EQ(shown->buttons, (std::vector<std::string>{c.buy, c.cancel}));
        // The answer is an index into the buttons checked above: 0 buys, 1 cancels.
        overlays.Answer(1);
        s.h.Step(3);
        EXPECT_EQ(UserData::JellyBean(), beans);
        EXPECT_TRUE(s.store().UnacknowledgedProducts().empty());
    }
}

// Adding kLimit + 5 ids pushes out the five oldest, t0 to t4, so t4 and t5 lie on either side of
// the cut. When read back, an id of 200 characters or a number in place of text makes the whole
// ledger fail, while an object without the list is accepted, so a save with no grants stays
// readable.
TEST(PurchaseLedger, KeepsTheNewestEntriesOnlyAndRefusesOversizedText) {
    cPurchaseLedger ledger;
    for (size_t i = 0; i < cPurchaseLedger::kLimit + 5; ++i)
        ledger.Add("t" + std::to_string(i));
    EXPECT_EQ(ledger.listTransaction.size(), cPurchaseLedger::kLimit);
    EXPECT_FALSE(ledger.Contains("t4"));
    EXPECT_TRUE(ledger.Contains("t5"));
    cPurchaseLedger read;
    EXPECT_FALSE(
        cPurchaseLedger::FromJson(SaveJson::Json{{"listTransaction", {std::string(200, 'x')}}}, read));
    EXPECT_FALSE(cPurchaseLedger::FromJson(SaveJson::Json{{"listTransaction", {1, 2}}}, read));
    EXPECT_TRUE(cPurchaseLedger::FromJson(SaveJson::Json::object(), read));
}

}  // namespace
