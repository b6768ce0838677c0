// A frame of 2,000 objects with one Update each and 200 running routines.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/test/Harness.h"

namespace {

// Carries both kinds of load: Update is called by the engine, while Tick does nothing until it is
// started as a coroutine and then resumes once a frame without end.
struct Spinner : eng::Component {
    float angle = 0;
    void Update() override { angle += 1.f; }
    eng::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame{};
        }
    }
    int ticks = 0;
};

void BM_Frame2000Objects(benchmark::State& state) {
    eng::test::Harness h;
    const int objects = 2000;
    for (int i = 0; i < objects; ++i) {
        auto* s = eng::GameObject::Create("Obj" + std::to_string(i))->AddComponent<Spinner>();
        // Every tenth object starts a routine: 2000 / 10 = 200.
        if (i % 10 == 0) s->StartCoroutine(s->Tick());
    }
    // One untimed step first, to keep start-up work out of the figure.
    h.Step();
    for (auto _ : state)
        h.engine().Frame(1.f / 60.f);
    // An inverted rate gives time divided by objects handled: a 1 ms frame shows as 500 ns.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
