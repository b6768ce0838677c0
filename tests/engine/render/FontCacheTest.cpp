#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextMesh.h"
#include "engine/test/Harness.h"

using namespace eng;

namespace {

// Latin and Hangul: each layout opens a font of both scripts.
constexpr const char* kMixed = "Score 120 점수";

TEST(FontCacheTest, MoreSizesInOneFrameThanTheBoundAllMeasureRight) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.available());
    TextStyle st;
    // Twice the bound of sizes before a frame ends: every font a layout holds stays open while it is laid
    // out, and each size measures as it does alone.
    for (int px = 8; px < 8 + static_cast<int>(FontLibrary::kMaxOpenFonts); ++px) {
        st.size = static_cast<float>(px);
        Vector2 got = fonts.Measure(kMixed, st);
        FontLibrary alone;
        Vector2 want = alone.Measure(kMixed, st);
        ASSERT_EQ(got.x, want.x) << "size " << px;
        ASSERT_EQ(got.y, want.y) << "size " << px;
        auto raster = fonts.Rasterize(kMixed, st, 1, false);
        ASSERT_TRUE(raster.image) << "size " << px;
        EXPECT_LT(raster.image->height, 4 * px) << "size " << px;
    }
    EXPECT_GT(fonts.openFonts(), FontLibrary::kMaxOpenFonts);
    fonts.EndFrame();
    EXPECT_EQ(fonts.openFonts(), FontLibrary::kMaxOpenFonts);
}

TEST(FontCacheTest, BetweenFramesTheSizesUsedLongestAgoClose) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.available());
    TextStyle steady, growing;
    steady.size = 24;
    const Vector2 first = fonts.Measure(kMixed, steady);
    // A text that scales one size a frame beside one that stays: the cache never holds more than its bound
    // between frames, and the steady text's size, used every frame, stays.
    for (int frame = 0; frame < 150; ++frame) {
        growing.size = static_cast<float>(30 + frame);
        fonts.Measure(kMixed, growing);
        fonts.Rasterize(kMixed, steady, 1, false);
        fonts.EndFrame();
        ASSERT_LE(fonts.openFonts(), FontLibrary::kMaxOpenFonts);
    }
    // A size closed long ago opens again and measures the same.
    growing.size = 30;
    FontLibrary alone;
    EXPECT_EQ(fonts.Measure(kMixed, growing).y, alone.Measure(kMixed, growing).y);
    EXPECT_EQ(fonts.Measure(kMixed, steady).x, first.x);
}

TEST(FontCacheTest, ScaleTweenedTextDrawsEveryFrame) {
    test::Harness h;
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->transform()->set_position({0, 0, -10});
    RenderModule::Current()->SetRenderer(std::make_unique<OffscreenRenderer>());
    auto* text = GameObject::Create("Pop")->AddComponent<TextMesh>();
    text->set_text(kMixed);
    text->set_fontSize(40);
    auto* other = GameObject::Create("Other")->AddComponent<TextMesh>();
    other->set_text("준비 Ready");
    other->set_font({"Default", Font::Weight::Bold});
    other->set_outline(2);
    // Both grow a little each frame, as a pop-up's scale tween does: a new font size nearly every frame.
    for (int frame = 0; frame < 240; ++frame) {
        float s = 0.1f + frame * 0.02f;
        text->transform()->set_localScale({s, s, 1});
        other->transform()->set_localScale({s * 0.7f, s * 0.7f, 1});
        h.Step();
        ASSERT_LE(RenderModule::Current()->fonts().openFonts(), FontLibrary::kMaxOpenFonts) << frame;
    }
    Image img;
    ASSERT_TRUE(RenderModule::Current()->renderer().ReadPixels(img));
    int lit = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        lit += img.rgba[i] > 128;
    EXPECT_GT(lit, 1000);
}

}  // namespace
