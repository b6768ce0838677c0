// The saved state's costs: one save with its cloud upload, and the character-list getter.
#include <benchmark/benchmark.h>

#include "data/DataMgr.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicesModule.h"
#include "engine/test/Harness.h"
#include "save/UserData.h"
#include "save/UserDataCloud.h"

namespace {

// A player made from the shipped tables.
struct Player {
    explicit Player(bool online) : harness(Options(online)) {
        eng::PlayerPrefs::UseMemory();
        // Slots in memory: the local back end's file writes stand for the platform's own upload.
        eng::EngineConfig memoryOnly = harness.engine().config();
        memoryOnly.dataDir.clear();
        harness.engine().AddModule<eng::ServicesModule>(memoryOnly);
        DataMgr* tables = DataMgr::CreateWithReaders();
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
        UserData::set_Coin(++coin);
        UserData::Instance()->SaveData();
        p.Settle();
    }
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
    const std::string hashed = eng::EncryptedPrefs::HashKey("CharList");
    const std::string a = eng::EncryptedPrefs::GetRawValue("CharList");
    UserData::Instance()->LevelUpGetChar(1, 1);
    const std::string b = eng::EncryptedPrefs::GetRawValue("CharList");
    bool flip = false;
    for (auto _ : state) {
        eng::PlayerPrefs::SetString(hashed, (flip = !flip) ? a : b);
        benchmark::DoNotOptimize(UserData::CharList());
    }
}
BENCHMARK(BM_CharListGetterAfterChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
