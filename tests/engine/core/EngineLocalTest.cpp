/*
 * Checks that state belonging to one Engine ends with it, so that a second engine in the same
 * process starts afresh. The first test changes counters, log level, sinks, templates, hooks and
 * random draws in one engine, destroys it, and looks for leftovers in the next. The others cover
 * the log during teardown and the same static calls with no engine at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"

using namespace eng;

namespace {

struct Counter {
    int value = 0;
};

struct Keeper {
    static inline int kept = 0;
    static inline std::vector<int> list;
};
// These statics outlive any engine; naming them here has them put back to their starting values
// when an engine goes.
const ResetWithEngine<Keeper::kept> kResetKept;
const ResetWithEngine<Keeper::list> kResetList;

// Logs from OnDestroy, which runs while the engine tears its scenes down.
struct LogsOnDestroy : Component {
    void OnDestroy() override { Debug::Log("gone"); }
};

EngineConfig Seeded(uint64_t seed) {
    EngineConfig c;
    c.seed = seed;
    c.seeded = true;
    return c;
}

TEST(EngineLocal, EachEngineStartsWhereTheFirstStarted) {
    // These live outside the inner scope because the callbacks hold references to them, and
    // because the results are compared after the first engine is gone.
    std::vector<int> firstDraws;
    std::vector<std::string> firstLog;
    int hooked = 0;
    {
        Engine e(Seeded(7));
        EXPECT_EQ(e.Local<Counter>().value, 0);
        e.Local<Counter>().value = 3;
        Debug::set_level(LogLevel::Error);
        Debug::AddSink([&](LogLevel, const std::string& line) { firstLog.push_back(line); });
        Resources::RegisterTemplate("Thing", [](GameObject&) {});
        HeadlessDriver::AddFrameHook([&hooked] { ++hooked; });
        HeadlessDriver::Run(e, 0.05f);
        // 0.05 s at 60 frames per second is 3 frames.
        EXPECT_EQ(hooked, 3);
        for (int i = 0; i < 5; ++i)
            firstDraws.push_back(Random::Range(0, 1000));
        Keeper::kept = 9;
        Keeper::list = {1, 2};
    }
    EXPECT_EQ(Keeper::kept, 0);
    EXPECT_TRUE(Keeper::list.empty());

    Engine e(Seeded(7));
    EXPECT_EQ(e.Local<Counter>().value, 0);
    EXPECT_EQ(Random::drawCount(), 0u);
    EXPECT_EQ(Debug::level(), LogLevel::Debug);
    // An error passes even the strictest level set above, so a leaked sink would hear it whatever
    // the level.
    Debug::LogError("second engine");
    EXPECT_TRUE(firstLog.empty()) << "the first engine's sink heard the second";
    EXPECT_FALSE(Resources::HasTemplate("Thing"));
    HeadlessDriver::Run(e, 0.05f);
    // Still 3: had the old hook survived, this run would have made it 6.
    EXPECT_EQ(hooked, 3);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(Random::Range(0, 1000));
    // Same seed and same calls before drawing, so the five numbers must match one by one.
    EXPECT_EQ(draws, firstDraws);
}

TEST(EngineLocal, TheLogOutlivesTheScenesItTearsDown) {
    std::vector<std::string> lines;
    {
        Engine e{EngineConfig{}};
        GameObject::Create("Doomed")->AddComponent<LogsOnDestroy>();
        // Added after the object is created, so the single line expected comes from OnDestroy
        // while the engine is being destroyed.
        Debug::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    EXPECT_EQ(lines, std::vector<std::string>{"gone"});
}

TEST(EngineLocal, OutsideAnEngineNothingIsKept) {
    ASSERT_FALSE(Engine::Exists());
    EXPECT_EQ(Debug::AddSink([](LogLevel, const std::string&) {}), 0);
    Resources::RegisterTemplate("Thing", [](GameObject&) {});
    EXPECT_FALSE(Resources::HasTemplate("Thing"));
    // Random numbers still work without an engine, with the upper bound excluded, but the draws
    // are not counted.
    int v = Random::Range(10, 20);
    EXPECT_GE(v, 10);
    EXPECT_LT(v, 20);
    EXPECT_EQ(Random::drawCount(), 0u);
}

}  // namespace
