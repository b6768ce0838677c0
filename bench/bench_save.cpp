// The saved state's costs: one save with its cloud upload, the character-list getter, and a start with
// many purchases open.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/DataMgr.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LocalPurchasing.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

namespace {

// A player made from the shipped tables.
struct Player {
    // Preferences go to memory before any user data is touched, and the tables are loaded before
    // the user data is loaded and created. Settling last keeps the setup's own service work out of
    // the first timed iteration.
    explicit Player(bool online) : harness(Options(online)) {
        eng::PlayerPrefs::UseMemory();
        // Slots in memory: the local back end's file writes stand for the platform's own upload.
        eng::EngineConfig memoryOnly = harness.engine().config();
        // Only this copy of the configuration loses its directory; the engine's own is left as it
        // was.
        memoryOnly.dataDir.clear();
        harness.engine().AddModule<eng::ServicesModule>(memoryOnly);
        DataMgr* tables = DataMgr::CreateWithReaders();
        // Failing to load the tables ends the run with the loader's message, as no player could be
        // made from them.
        if (!tables->LoadData()) throw std::runtime_error(tables->LoadError());
        UserData::Instance()->LoadData();
        UserData::CreateUserData();
        Settle();
    }
    static eng::test::Harness::Options Options(bool online) {
        eng::test::Harness::Options o;
        o.offline = !online;
        return o;
    }
    // Runs the harness until no upload is under way and the service queue is empty. Both are
    // checked, since either alone could hold while the other still has work.
    void Settle() {
        UserDataCloud* cloud = UserDataCloud::Instance();
        harness.RunUntil(
            [&] { return !cloud->uploading() && eng::ServicesModule::Get().queue().pending() == 0; }, 100);
    }
    eng::test::Harness harness;
};

void BM_SaveDataWithCloudUpload(benchmark::State& state) {
    Player p(true);
    int64_t coin = 0;
    for (auto _ : state) {
        // The amount rises on each pass, so no save repeats the value of the one before.
        UserData::set_Coin(++coin);
        UserData::Instance()->SaveData();
        // Settling inside the timed loop charges each upload to the save that caused it, and lets
        // the next save start with none under way.
        p.Settle();
    }
    // Uploads are counted by this log text, its two trailing spaces included, so a change to the
    // message must be made here too.
    state.counters["uploads"] = static_cast<double>(p.harness.CountLog("OnSavedGame Save success  "));
}
BENCHMARK(BM_SaveDataWithCloudUpload)->Unit(benchmark::kMicrosecond);

void BM_CharListGetter(benchmark::State& state) {
    Player p(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(UserData::CharList());
    state.counters["characters"] = static_cast<double>(UserData::CharList().ListChar.size());
}
BENCHMARK(BM_CharListGetter)->Unit(benchmark::kMicrosecond);

// The first read after the list changed: decipher and parse.
void BM_CharListGetterAfterChange(benchmark::State& state) {
    Player p(false);
    // The loop writes through PlayerPrefs, below the encrypting layer, so it needs the hashed key
    // and the stored text as it is, taken before and after a level-up. No encryption is then
    // timed.
    const std::string hashed = eng::EncryptedPrefs::HashKey("CharList");
    const std::string a = eng::EncryptedPrefs::GetRawValue("CharList");
    UserData::Instance()->LevelUpGetChar(1, 1);
    const std::string b = eng::EncryptedPrefs::GetRawValue("CharList");
    bool flip = false;
    for (auto _ : state) {
        // The flag turns true first, so the first pass writes the older text over the newer one in
        // store, the next writes the newer, and so on: the stored list differs at every read.
        eng::PlayerPrefs::SetString(hashed, (flip = !flip) ? a : b);
        benchmark::DoNotOptimize(UserData::CharList());
    }
}
BENCHMARK(BM_CharListGetterAfterChange)->Unit(benchmark::kMicrosecond);

// The start of a run with many purchases open: the purchase service's initialisation and its first frame.
class QuietBuyer : public eng::Component, public eng::StoreListener {
  public:
    void OnInitializeFailed(eng::InitializationFailureReason) override {}
    eng::PurchaseProcessingResult ProcessPurchase(const eng::Product&) override {
        return eng::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const eng::Product&, eng::PurchaseFailureReason) override {}
    void OnInitialized(eng::PurchaseController&, eng::PurchaseExtensions&) override {}
};

void BM_StartWithOpenPurchases(benchmark::State& state) {
    eng::test::Harness h;
    const auto dir = h.dataDir() / "open-purchases";
    nlohmann::json pending = nlohmann::json::array();
    // Each entry has its own transaction name, from "t-0" to "t-4999" for an argument of 5000,
    // while all share the one product registered below.
    for (int64_t i = 0; i < state.range(0); ++i)
        pending.push_back({{"transaction", "t-" + std::to_string(i)}, {"product", "jellybean_01"}});
    const nlohmann::json file{{"nextTransaction", 1}, {"pending", pending}};
    auto* buyer = eng::GameObject::Create("Buyer")->AddComponent<QuietBuyer>();
    for (auto _ : state) {
        state.PauseTiming();
        // The directory and file are written anew on each pass, untimed, so that every start finds
        // the full list whatever the last store did to it.
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the store opens.
        std::ofstream(dir / "purchases.json") << file;
        state.ResumeTiming();
        // The queue and overlays are declared before the store that refers to them, so they
        // outlive it. All three are destroyed within the timed part.
        eng::ServiceQueue queue;
        eng::ServiceOverlays overlays;
        eng::LocalPurchasing store(dir, queue, overlays);
        store.Initialize(buyer, {{"jellybean_01", "", eng::ProductType::Consumable}});
        // This queue belongs to the loop and not to the engine, so it is delivered by hand.
        queue.Deliver();
        benchmark::DoNotOptimize(store.UnacknowledgedProducts().size());
    }
}
BENCHMARK(BM_StartWithOpenPurchases)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
