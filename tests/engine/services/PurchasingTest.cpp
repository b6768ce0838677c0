/*
 * Tests the local purchase service from the side of a store listener: which events a purchase
 * leads to and what stays on record until it is settled. Buyer notes the callbacks as lines of
 * text, and its answer field decides whether a purchase is settled or kept. The controller arrives
 * with OnInitialized, so an initialisation has to be delivered before a purchase can start.
 * Services built by hand over the same folder stand for later runs of the game, and they answer
 * when their own queue delivers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/LocalPurchasing.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"

namespace {

using eng::PurchaseFailureReason;
using eng::PurchaseProcessingResult;

// A store listener as a component, like the game's purchaser.
class Buyer : public eng::Component, public eng::StoreListener {
  public:
    std::vector<std::string> events;
    std::vector<std::string> transactions;
    // Complete settles a purchase. Pending leaves it among the unacknowledged ones, to be
    // delivered again by a later initialisation.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    // Null until OnInitialized has run, so a test must let the answer to Initialize through before
    // using it. Buyer does not own it.
    eng::PurchaseController* controller = nullptr;

    void OnInitializeFailed(eng::InitializationFailureReason r) override {
        events.push_back("init failed " + std::string(eng::ToString(r)));
    }
    PurchaseProcessingResult ProcessPurchase(const eng::Product& p) override {
        events.push_back("bought " + p.definition.id);
        transactions.push_back(p.transactionID);
        return answer;
    }
    void OnPurchaseFailed(const eng::Product& p, PurchaseFailureReason r) override {
        events.push_back("failed " + p.definition.storeSpecificId + " " + std::string(eng::ToString(r)));
    }
    void OnInitialized(eng::PurchaseController& c, eng::PurchaseExtensions&) override {
        controller = &c;
        events.push_back("initialized");
    }
};

std::vector<eng::ProductDefinition> Products() {
    return {{"jellybean_01", "", eng::ProductType::Consumable},
            {"package_cotton", "", eng::ProductType::Consumable}};
}

TEST(Purchasing, ScriptedOutcomesAndRedeliveryOfUnacknowledged) {
    eng::test::Harness h;
    auto& store = eng::ServicesModule::Get().localPurchasing();
    auto* buyer = eng::GameObject::Create("InAppPurchaser")->AddComponent<Buyer>();

    store.Initialize(buyer, Products());
    EXPECT_TRUE(buyer->events.empty()) << "delivered inside the call";
    h.Step();
    ASSERT_EQ(buyer->events, std::vector<std::string>{"initialized"});
    const eng::Product& cotton = *buyer->controller->WithID("package_cotton");

    // Outcomes are taken in the order they are scripted, one for each purchase: cancelled,
    // declined, then bought.
    store.ScriptFailure(PurchaseFailureReason::UserCancelled);
    store.ScriptFailure(PurchaseFailureReason::PaymentDeclined);
    store.ScriptSuccess();
    buyer->controller->InitiatePurchase(cotton);
    h.Step();
    buyer->controller->InitiatePurchase(cotton);
    h.Step();
    buyer->answer = PurchaseProcessingResult::Pending;  // the grant did not finish
    buyer->controller->InitiatePurchase(cotton);
    // The three are "initialized" and two failures. The third purchase is not answered inside the
    // call, so it adds its event on the next step.
    EXPECT_EQ(buyer->events.size(), 3u);
    h.Step();
    EXPECT_EQ(buyer->events,
              (std::vector<std::string>{"initialized", "failed package_cotton UserCancelled",
                                        "failed package_cotton PaymentDeclined", "bought package_cotton"}));
    EXPECT_EQ(store.UnacknowledgedProducts(), std::vector<std::string>{"package_cotton"});

    // Nothing scripted headless: a failure, never a free purchase.
    buyer->controller->InitiatePurchase(*buyer->controller->WithID("jellybean_01"));
    h.Step();
    EXPECT_EQ(buyer->events.back(), "failed jellybean_01 PurchasingUnavailable");

    // The next run's initialisation delivers the unacknowledged purchase again; Complete settles it.
    eng::ServiceQueue queue;
    eng::ServiceOverlays overlays;
    eng::LocalPurchasing nextRun(h.dataDir() / "services", queue, overlays);
    auto* second = eng::GameObject::Create("Second")->AddComponent<Buyer>();
    nextRun.Initialize(second, Products());
    // One delivery brings the initialisation and then the purchase left pending by the first
    // buyer. The second buyer keeps the default answer, Complete, which takes the purchase off the
    // list.
    queue.Deliver();
    EXPECT_EQ(second->events, (std::vector<std::string>{"initialized", "bought package_cotton"}));
    EXPECT_TRUE(nextRun.UnacknowledgedProducts().empty());
    // A further instance starts from the folder alone, so its empty list shows that the settling
    // reached the disk and was not just held in memory.
    eng::LocalPurchasing third(h.dataDir() / "services", queue, overlays);
    EXPECT_TRUE(third.UnacknowledgedProducts().empty());
}

TEST(Purchasing, ListenerGoneKeepsThePurchaseForLater) {
    eng::test::Harness h;
    auto& store = eng::ServicesModule::Get().localPurchasing();
    auto* obj = eng::GameObject::Create("Store");
    auto* buyer = obj->AddComponent<Buyer>();
    store.Initialize(buyer, Products());
    h.Step();
    store.ScriptSuccess();
    buyer->controller->InitiatePurchase(*buyer->controller->WithID("jellybean_01"));
    // The listener goes after the purchase has started and before it is delivered.
    // DestroyImmediate is needed for that, as Destroy would leave the object alive into the next
    // frame. With nobody to process it, the purchase must stay on record.
    eng::DestroyImmediate(obj);
    h.Step();
    EXPECT_EQ(store.UnacknowledgedProducts(), std::vector<std::string>{"jellybean_01"});

    auto* next = eng::GameObject::Create("Store")->AddComponent<Buyer>();
    store.Initialize(next, Products());
    h.Step();
    EXPECT_EQ(next->events, (std::vector<std::string>{"initialized", "bought jellybean_01"}));
    EXPECT_TRUE(store.UnacknowledgedProducts().empty());

    // A purchase reaching the listener through a new initialisation is not granted a second time.
    store.ScriptSuccess();
    store.Initialize(next, Products());
    // The controller here is the one from the earlier initialisation, since the new one has not
    // been delivered yet. The purchase could therefore reach the listener twice, once by itself
    // and once as an unacknowledged one, and the count below must still be 1.
    next->controller->InitiatePurchase(*next->controller->WithID("package_cotton"));
    h.Step(2);
    EXPECT_EQ(std::count(next->events.begin(), next->events.end(), "bought package_cotton"), 1);
}

TEST(Purchasing, CorruptFileIsSetAside) {
    eng::test::Harness h;
    auto dir = h.dataDir() / "services";
    std::filesystem::create_directories(dir);
    // This parses as JSON but has the wrong shape, as pending is a number. Nothing calls
    // Initialize in this test, so the file must be checked and set aside without it.
    std::ofstream(dir / "purchases.json") << "{\"pending\": 3, \"nextTransaction\": 1}";
    eng::ServiceQueue queue;
    eng::ServiceOverlays overlays;
    eng::LocalPurchasing store(dir, queue, overlays);
    EXPECT_TRUE(store.UnacknowledgedProducts().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "purchases.json"));
    EXPECT_TRUE(h.HasLog("purchases.json does not hold purchases"));
}

// Losing purchases.json (deleted, or torn and set aside) must not bring back an id already used: the game
// would take the next purchase for one it has granted.
TEST(Purchasing, TransactionIdsStayUniqueWhenTheFileIsLost) {
    eng::test::Harness h;
    const auto dir = h.dataDir() / "services";
    // Kept outside the loop so that ids are compared across all the rounds and not just within
    // one.
    std::set<std::string> seen;
    int bought = 0;
    // Each round is a new run over the same folder with two purchases, which makes 8 ids in all.
    // The file is lost at the start of a round, before the store is built.
    for (const char* loss : {"none", "deleted", "torn", "deleted"}) {
        SCOPED_TRACE(loss);
        if (std::string(loss) == "deleted") std::filesystem::remove(dir / "purchases.json");
        // Opening the stream empties the existing file, and the temporary stream closes at the end
        // of the statement, so the torn text is on disk before the store is built.
        if (std::string(loss) == "torn")
            std::ofstream(dir / "purchases.json") << "{\"nextTransaction\": 2, \"pend";
        eng::ServiceQueue queue;
        eng::ServiceOverlays overlays;
        eng::LocalPurchasing store(dir, queue, overlays);
        auto* buyer = eng::GameObject::Create("Buyer")->AddComponent<Buyer>();
        store.Initialize(buyer, Products());
        queue.Deliver();
        for (int i = 0; i < 2; ++i) {
            store.ScriptSuccess();
            buyer->controller->InitiatePurchase(*buyer->controller->WithID("jellybean_01"));
            queue.Deliver();
        }
        ASSERT_EQ(buyer->transactions.size(), 2u);
        for (const auto& id : buyer->transactions) {
            EXPECT_FALSE(id.empty());
            EXPECT_LE(id.size(), 64u);
            EXPECT_TRUE(seen.insert(id).second) << id << " was handed out before";
            ++bought;
        }
    }
    // A repeated id raises bought but not the size of the set, so the two agree only if the ids
    // all differ.
    EXPECT_EQ(static_cast<int>(seen.size()), bought);
}

}  // namespace
