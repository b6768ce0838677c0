// A busy interface screen: a clipped scroll list of 120 rows (sprite, label, touch area, button) inside
// nested panels, with 60 more widgets around it. Measures a frame drawn into the recording null back end
// and one touch-area hit test.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/test/Harness.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace {

using namespace eng;

// The position is relative to the parent, so moving a panel takes its whole content along.
GameObject* Child(const std::string& name, GameObject* parent, Vector3 pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(pos);
    return go;
}

void BuildScreen() {
    GameObject* cam = GameObject::Create("UI Camera");
    cam->AddComponent<Camera>();
    cam->AddComponent<UICamera>();
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>();
    GameObject* popup = Child("Popup", root, {0, 0, 0});
    popup->AddComponent<UIPanel>()->set_depth(2);
    GameObject* frame = Child("Frame", popup, {0, 0, 0});
    // Ten columns by six lines, the last widget at (240, 300). At 50 by 30 in cells of 60 by 40,
    // neighbours keep a gap of 10.
    for (int i = 0; i < 60; ++i) {
        auto* s =
            Child("Deco" + std::to_string(i), frame, {-300.f + (i % 10) * 60.f, 500.f - (i / 10) * 40.f, 0})
                ->AddComponent<UISprite>();
        s->set_spriteName("button");
        s->SetDimensions(50, 30);
    }
    GameObject* list = Child("List", frame, {0, -200, 0});
    auto* panel = list->AddComponent<UIPanel>();
    panel->set_depth(3);
    panel->set_clipping(UIPanel::Clipping::SoftClip);
    panel->SetClipRegion({0, 0}, {600, 600});
    list->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Vertical;
    GameObject* grid = Child("Grid", list, {-150, 250, 0});
    auto* g = grid->AddComponent<UIGrid>();
    // Two cells of 300 fill the clip region's width of 600. The 120 rows make 60 lines of 100,
    // some 6000 units against a clip height of 600, so about nine tenths of the list lies outside
    // the region.
    g->maxPerLine = 2;
    g->cellWidth = 300;
    g->cellHeight = 100;
    for (int i = 0; i < 120; ++i) {
        // Rows all start at the grid's origin and rely on the grid to spread them, so a screen
        // must be stepped before it is measured.
        GameObject* row = Child("Row" + std::to_string(i), grid, {0, 0, 0});
        auto* s = row->AddComponent<UISprite>();
        s->set_spriteName("button");
        s->SetDimensions(280, 90);
        row->AddComponent<BoxCollider>();
        row->AddComponent<UIButton>();
        row->AddComponent<UIDragScrollView>();
        auto* l = Child("Label", row, {0, 0, 0})->AddComponent<UILabel>();
        l->set_text("Row " + std::to_string(i) + " 행");
        l->set_depth(1);
        // The label stays inside its row's 280 by 90 sprite, with 10 to spare on the left and
        // right.
        l->SetDimensions(260, 40);
    }
}

void BM_InterfaceFrame(benchmark::State& state) {
    test::Harness h;
    BuildScreen();
    auto null = std::make_unique<NullRenderer>();
    // Set while the pointer is still held here; the module owns the renderer after the move.
    null->record = true;
    RenderModule::Current()->SetRenderer(std::move(null));
    // Steps before the loop let the new screen settle, so that building the layout is not timed as
    // a frame.
    h.Step(2);
    for (auto _ : state)
        h.engine().Frame(1.f / 60.f);
}
BENCHMARK(BM_InterfaceFrame)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    test::Harness h;
    BuildScreen();
    // No frame runs inside the loop below, so the layout has to be in place by now.
    h.Step(2);
    float y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UICamera::HitTest({360, 240.f + y}));
        // The point climbs by 7 from 240 and goes back after y reaches 406, the first multiple of
        // 7 above 400. That makes 59 different heights, up to 646, so the test does not time a
        // single spot.
        y = y > 400 ? 0 : y + 7;
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
