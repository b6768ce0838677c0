// Drawing a busy game screen: 400 sprites of every shape and 40 labels, through the drawing API into the
// recording null back end (geometry only) and into the offscreen software back end (pixels).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/test/Harness.h"

namespace {

// The buffer holds 15 characters and the terminator; snprintf cuts off what is longer, so a long
// prefix could give two objects the same name. "S399" fits easily.
std::string Name(const char* prefix, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%d", prefix, i);
    return buf;
}

void BuildScreen() {
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<eng::Camera>();
    const char* shapes[] = {"block", "ball", "ring", "triangle", "button", "star"};
    for (int i = 0; i < 400; ++i) {
        // The six shapes take turns, so neighbours differ; 400 is 66 * 6 + 4, which gives the
        // first four shapes 67 sprites and the last two 66.
        auto* s = eng::GameObject::Create(Name("S", i))->AddComponent<eng::SpriteRenderer>(shapes[i % 6]);
        // A grid of 20 by 20: sprite 399 is column 19, row 19, at (326, 540).
        s->transform()->set_position({-320.f + (i % 20) * 34.f, -600.f + (i / 20) * 60.f, 0});
        // 7 and 90 share no factor, so the angles run through every whole degree from 0 to 89;
        // sprite 13 gets 91 % 90 = 1.
        s->transform()->set_rotationZ(static_cast<float>(i * 7 % 90));
    }
    for (int i = 0; i < 40; ++i) {
        auto* t = eng::GameObject::Create(Name("L", i))->AddComponent<eng::TextMesh>();
        char text[32];
        // Odd labels end in a Hangul syllable, so the text is not ASCII alone; label 39 reads
        // "1443 점".
        std::snprintf(text, sizeof text, "%d %s", i * 37, i % 2 ? "점" : "pts");
        t->set_text(text);
        t->set_fontSize(28);
        t->transform()->set_position({-300.f + (i % 4) * 200.f, -600.f + (i / 4) * 120.f, 0});
    }
}

void BM_DrawGeometryOnly(benchmark::State& state) {
    eng::test::Harness h;
    BuildScreen();
    auto null = std::make_unique<eng::NullRenderer>();
    // Recording is switched on before the move below, which leaves this pointer empty.
    null->record = true;
    eng::RenderModule::Current()->SetRenderer(std::move(null));
    // One step before the loop keeps first-frame work out of the timing.
    h.Step();
    for (auto _ : state)
        h.engine().Frame(1.f / 60.f);
}
BENCHMARK(BM_DrawGeometryOnly)->Unit(benchmark::kMicrosecond);

void BM_DrawOffscreenPixels(benchmark::State& state) {
    eng::test::Harness h;
    BuildScreen();
    eng::RenderModule::Current()->SetRenderer(std::make_unique<eng::OffscreenRenderer>());
    h.Step();
    for (auto _ : state)
        h.engine().Frame(1.f / 60.f);
}
BENCHMARK(BM_DrawOffscreenPixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
