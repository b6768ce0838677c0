/*
 * Checks drawing from scene objects down to pixels, along with particles, text wrapping and the
 * art manifest. Scene tests build objects, step the harness to run frames, and then read back the
 * picture or the sorted draw list. The clip test instead drives a DrawContext straight into a
 * recording renderer and looks at the batches. Positions in the pixel checks rely on the camera
 * from MakeCamera, which maps the world origin to the middle of the 720 x 1280 screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/ArtManifest.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlur.h"
#include "engine/render/DrawContext.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/test/Harness.h"

using namespace eng;

namespace {

class RenderTest : public ::testing::Test {
  protected:
    test::Harness h;
    RenderModule& rm() { return *RenderModule::Current(); }
    // With this camera one unit is one pixel, so world (x, y) lands on screen (360 + x, 640 + y).
    // The z of -10 puts objects at z 0 in front of it.
    Camera* MakeCamera() {
        auto* go = GameObject::Create("Main Camera");
        go->set_tag("MainCamera");
        go->transform()->set_position({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->set_backgroundColor(Color::black());
        return cam;
    }
};

// Pixel (x, y) of the design screen, y up from the bottom, as RGBA.
const uint8_t* PixelAt(const Image& img, int x, int yUp) {
    // Rows are stored from the top, so yUp 0 is the last row. Coordinates are not checked, and the
    // pointer is good only while the image keeps its pixels.
    return &img.rgba[(static_cast<size_t>(img.height - 1 - yUp) * img.width + x) * 4];
}

TEST_F(RenderTest, OffscreenFrameShowsSpritesAndText) {
    MakeCamera();
    auto* ball = GameObject::Create("Ball")->AddComponent<SpriteRenderer>("ball");
    ball->set_color(Color::red());
    ball->set_size({100, 100});
    ball->transform()->set_position({-200, 300, 0});
    auto* missing = GameObject::Create("Missing")->AddComponent<SpriteRenderer>("no_such_sprite");
    missing->transform()->set_position({200, 300, 0});
    auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
    label->set_text("Score 120 점수");
    label->set_fontSize(64);
    label->set_color(Color::white());
    // Runs a frame before the renderer is swapped, so the sprites and text must also draw on a
    // renderer that arrives later.
    h.Step();

    OffscreenRenderer off;
    ASSERT_TRUE(off.ok());
    rm().SetRenderer(std::make_unique<OffscreenRenderer>());
    h.Step();
    Image img;
    ASSERT_TRUE(rm().renderer().ReadPixels(img));
    ASSERT_EQ(img.width, 720);
    ASSERT_EQ(img.height, 1280);
    // The ball's centre: screen (160, 940).
    const uint8_t* p = PixelAt(img, 160, 940);
    EXPECT_GT(p[0], 200);
    EXPECT_LT(p[1], 40);
    // The placeholder is magenta, at screen (560, 940), and logged once.
    p = PixelAt(img, 560, 940);
    EXPECT_GT(p[0], 200);
    EXPECT_LT(p[1], 40);
    EXPECT_GT(p[2], 200);
    h.Step();
    // Three frames have run by now, so the warning must not repeat per frame.
    EXPECT_EQ(h.CountLog("no_such_sprite"), 1);
    // Text lit some pixels around the centre; the corner stays background.
    int lit = 0;
    // The label sits at the world origin, screen (360, 640), and this window surrounds it without
    // reaching the sprites at y 940.
    for (int y = 600; y < 680; ++y)
        for (int x = 100; x < 620; ++x)
            lit += PixelAt(img, x, y)[0] > 128;
    EXPECT_GT(lit, 200);
    EXPECT_EQ(PixelAt(img, 5, 5)[0], 0);

    auto path = h.dataDir() / "shot.png";
    ASSERT_TRUE(rm().WriteScreenshot(path));
    std::ifstream in(path, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
    // The file must be larger than the raw pixels, 720 * 1280 * 4 = 3686400 bytes; this holds only
    // while the PNG is written without real compression.
    EXPECT_GT(std::filesystem::file_size(path), 720u * 1280u * 4u);
}

TEST_F(RenderTest, CameraBlurSoftensOnlyWhileEnabled) {
    auto* cam = MakeCamera();
    auto* blur = cam->gameObject()->AddComponent<CameraBlur>();
    auto* box = GameObject::Create("Box")->AddComponent<SpriteRenderer>("white");
    box->set_size({200, 200});
    rm().SetRenderer(std::make_unique<OffscreenRenderer>());
    // Steps a frame first, so a change to the blur shows in the picture it reads. The box is 200
    // wide around x 360, so its left edge is at 260, inside the sampled 240 to 279.
    auto edgeSteps = [&] {
        h.Step();
        Image img;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns one.
        EXPECT_TRUE(rm().renderer().ReadPixels(img));
        // Distinct grey levels across the box's left edge (screen x 260).
        std::set<int> levels;
        // Dividing by 16 merges nearly equal greys. A sharp edge gives 0 and 15, perhaps one step
        // between; a blurred edge passes through more.
        for (int x = 240; x < 280; ++x)
            levels.insert(PixelAt(img, x, 640)[0] / 16);
        return levels.size();
    };
    EXPECT_GT(edgeSteps(), 4u);
    blur->set_enabled(false);
    EXPECT_LE(edgeSteps(), 3u);
}

TEST_F(RenderTest, CamerasDrawByDepthAndLayerThenSortingOrder) {
    auto* game = MakeCamera();
    game->set_cullingMask(1 << 0);
    auto* uiGo = GameObject::Create("UI Camera");
    auto* ui = uiGo->AddComponent<Camera>();
    ui->set_cullingMask(1 << 5);
    ui->set_depth(1);
    auto* top = GameObject::Create("Top")->AddComponent<SpriteRenderer>("ball");
    top->set_sortingOrder(5);
    GameObject::Create("Bottom")->AddComponent<SpriteRenderer>("ball");
    auto* far = GameObject::Create("Far")->AddComponent<SpriteRenderer>("ball");
    // Same sorting order as Bottom but 20 units from the camera instead of 10, so it must be drawn
    // first.
    far->transform()->set_position({0, 0, 10});
    auto* hud = GameObject::Create("Hud")->AddComponent<SpriteRenderer>("ball");
    hud->gameObject()->set_layer(5);
    // The lowest sorting order of all, yet Hud still comes last: its camera has the greater depth,
    // and camera depth is compared before sorting order.
    hud->set_sortingOrder(-100);
    auto* hidden = GameObject::Create("Hidden")->AddComponent<SpriteRenderer>("ball");
    hidden->gameObject()->SetActive(false);
    h.Step();
    auto list = rm().Collect();
    std::vector<std::string> names;
    for (auto& e : list)
        names.push_back(e.drawable->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Far", "Bottom", "Top", "Hud"}));
    EXPECT_EQ(list.back().camera, ui);
}

TEST_F(RenderTest, ClipsNestAndFillsCut) {
    MakeCamera();
    auto null = std::make_unique<NullRenderer>();
    null->record = true;
    // The renderer stays owned by the unique_ptr in this test, so the plain pointer is valid to
    // the end.
    NullRenderer* rec = null.get();
    ArtManifest art;
    FontLibrary fonts;
    const Camera& cam = *Camera::main();
    {
        DrawContext dc(*rec, cam, art, fonts);
        dc.PushClip({-100, -100, 200, 200});  // screen pixels 260..460 x 540..740
        // This clip covers screen 360..760 x 640..1040. Cut with the outer one it leaves 360..460
        // x 640..740, the 100 x 100 rectangle expected below.
        dc.PushClip({0, 0, 400, 400});
        dc.DrawRect({-50, -50, 300, 300}, Color::white());
        auto clip = dc.screenClip();
        ASSERT_TRUE(clip.has_value());
        EXPECT_EQ(*clip, Rect(360, 640, 100, 100));
        dc.PopClip();
        dc.PopClip();
        SpriteFill half{SpriteFill::Method::Horizontal, 0.25f};
        dc.DrawRect({0, 0, 400, 100}, Color::white(), 0);
        // Ends the batch here, so that the plain rectangle and the filled sprite are recorded
        // apart and their extents can be checked one by one.
        dc.Flush();
        SpriteDef plain;
        plain.size = {400, 100};
        dc.DrawSprite(plain, {0, 0, 400, 100}, Color::white(), half);
    }
    ASSERT_EQ(rec->batches().size(), 3u);
    const auto& clipped = rec->batches()[0];
    ASSERT_TRUE(clipped.clip.has_value());
    // The recorded clip counts y from the top: the upper edge at 740 becomes 1280 - 740 = 540.
    EXPECT_EQ(*clipped.clip, (PixelRect{360, 540, 100, 100}));
    EXPECT_FALSE(rec->batches()[1].clip.has_value());
    // The full width: 360 + 400 = 760, which also shows that the popped clips no longer cut.
    EXPECT_FLOAT_EQ(rec->batches()[1].maxX, 760);
    EXPECT_FLOAT_EQ(rec->batches()[2].maxX, 460);  // a quarter of 400 from x = 360
}

TEST_F(RenderTest, ParticleSystemLivesForItsDuration) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    ps->set_duration(0.5f);
    ps->set_startLifetime(0.3f);
    ps->set_emissionRate(40);
    h.Step();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_GT(ps->particleCount(), 0);
    // Emission ends at 0.5 s, and a particle born just before that lives until about 0.8 s. At
    // roughly 0.6 s nothing new comes out but some are left; 0.4 s later all are gone.
    h.RunFor(0.6f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());  // the last particles are still out
    h.RunFor(0.4f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    EXPECT_TRUE(ps->IsAlive());
    // Stop ends the emission only; particles already out live on, so the test waits 0.4 s, longer
    // than their 0.3 s lifetime.
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    h.RunFor(0.4f);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(FontLibraryTest, WrapsAtSpacesElseAnywhere) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.available());
    TextStyle st;
    st.size = 32;
    Vector2 one = fonts.Measure("hello", st);
    float line = one.y;
    EXPECT_GT(one.x, 40);
    Vector2 two = fonts.Measure("hello\nworld", st);
    EXPECT_NEAR(two.y, 2 * line, 1);
    // The 2 extra pixels keep rounding from breaking the first line early, so only "again" moves
    // to the second.
    st.maxWidth = fonts.Measure("hello world", st).x + 2;  // "hello world again" does not fit
    Vector2 wrapped = fonts.Measure("hello world again", st);
    EXPECT_NEAR(wrapped.y, 2 * line, 1);
    EXPECT_LE(wrapped.x, st.maxWidth);
    st.maxWidth = 150;
    // There is no space to break at, so the line has to break between characters to stay within
    // 150.
    Vector2 hangul = fonts.Measure("가나다라마바사아자차카타파하가나다라마바사", st);
    EXPECT_LE(hangul.x, 150);
    EXPECT_GE(hangul.y, 3 * line - 1);
    // Many words: still one pass.
    std::string longText;
    for (int i = 0; i < 400; ++i)
        longText += "word ";
    // The width limit is still 150. More than 50 lines for 400 words means fewer than 8 words a
    // line on average, so wrapping must go on to the end of the text.
    EXPECT_GT(fonts.Measure(longText, st).y, 50 * line);
}

TEST(ArtManifestTest, EntriesAtlasesAndBrokenRows) {
    ArtManifest art;
    // A broken row costs only itself: "bad" has an unknown shape and "poly" a single point, while
    // "a" in the same text still loads.
    art.LoadText(R"({"atlases": {"Black": {"grayscale": true}},
                     "sprites": {"a": {"shape": "circle", "color": "#FF0000", "size": [10, 20]},
                                 "bad": {"shape": "hexagon"},
                                 "poly": {"shape": "polygon", "points": [[0, 0]]}}})",
                 "test.json");
    EXPECT_TRUE(art.Has("a"));
    EXPECT_FALSE(art.Has("bad"));
    EXPECT_FALSE(art.Has("poly"));
    EXPECT_EQ(art.Find("a").size, Vector2(10, 20));
    // The atlas turns pure red into grey by brightness: red weighs 0.299, and the three channels
    // become equal.
    Color g = art.Find("a", "Black").color;
    EXPECT_NEAR(g.r, 0.299f, 1e-3f);
    EXPECT_FLOAT_EQ(g.r, g.g);
    // An unknown name still gives an entry, marked missing, so callers must look at the flag.
    EXPECT_TRUE(art.Find("nope").missing);
}

}  // namespace
