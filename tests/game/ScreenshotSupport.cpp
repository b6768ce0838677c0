#include "tests/game/ScreenshotSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"

namespace screenshot {

void DrawOffscreen() {
    eng::RenderModule::Current()->SetRenderer(std::make_unique<eng::OffscreenRenderer>());
}

void DrawNothing() {
    eng::RenderModule::Current()->SetRenderer(std::make_unique<eng::NullRenderer>());
}

bool ReadFrame(eng::Image& img) {
    return eng::RenderModule::Current()->renderer().ReadPixels(img);
}

bool Draw(eng::test::Harness& h, eng::Image& img) {
    DrawOffscreen();
    h.Step();
    return ReadFrame(img);
}

bool Write(eng::test::Harness& h, const std::string& file, const std::string& kept) {
    const std::filesystem::path path = h.dataDir() / (file + ".png");
    if (!eng::RenderModule::Current()->WriteScreenshot(path)) return false;
    if (const char* keep = std::getenv("MELLOW_KEEP_SCREENSHOT"))
        std::filesystem::copy_file(path, std::string(keep) + "-" + kept + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    return true;
}

eng::Image Shot(eng::test::Harness& h, const std::string& name) {
    eng::Image img;
    EXPECT_TRUE(Draw(h, img)) << name;
    EXPECT_TRUE(Write(h, name)) << name;
    return img;
}

void ShootScreen(eng::test::Harness& h, const std::string& name) {
    eng::Image img;
    ASSERT_TRUE(Draw(h, img)) << name;
    EXPECT_GT(Colours(img), 12) << name;
    EXPECT_FALSE(h.HasLog("Sprite not in the art manifest")) << name;
    EXPECT_TRUE(Write(h, name)) << name;
    DrawNothing();
}

int PixelsOf(const eng::Image& img, Rgb c, int x0, int x1, int y0, int y1, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int sx = x * img.width / 720 + img.width / 2, sy = img.height / 2 - y * img.height / 1280;
            if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
            const uint8_t* p = &img.rgba[(static_cast<size_t>(sy) * img.width + sx) * 4];
            n += std::abs(p[0] - c.r) < tolerance && std::abs(p[1] - c.g) < tolerance &&
                 std::abs(p[2] - c.b) < tolerance;
        }
    return n;
}

int PixelsOf(const eng::Image& img, Rgb c) {
    int n = 0;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        n += std::abs(img.rgba[i] - c.r) < 16 && std::abs(img.rgba[i + 1] - c.g) < 16 &&
             std::abs(img.rgba[i + 2] - c.b) < 16;
    return n;
}

int Colours(const eng::Image& img) {
    std::set<uint32_t> seen;
    for (int y = 0; y < img.height; y += 16)
        for (int x = 0; x < img.width; x += 16) {
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
        }
    return static_cast<int>(seen.size());
}

}  // namespace screenshot
