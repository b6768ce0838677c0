#include "engine/app/HeadlessDriver.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/RenderModule.h"

namespace eng {

namespace {
std::function<std::string()> g_summary;
std::function<void()> g_frameHook;
std::vector<std::function<void()>> g_moreHooks;
std::vector<std::function<std::string()>> g_moreSummary;
std::filesystem::path g_screenshot;
}  // namespace

uint64_t HeadlessDriver::Run(Engine& engine, float seconds) {
    const auto frames = Mathf::SaturatingCast<uint64_t>(seconds * 60.f + 0.5f);
    RenderModule* rm = g_screenshot.empty() ? nullptr : RenderModule::Install(engine);
    for (uint64_t i = 0; i < frames; ++i) {
        if (!engine.failure().empty()) return i;
        if (g_frameHook) g_frameHook();
        for (auto& hook : g_moreHooks)
            hook();
        // Only the last frame is drawn, and only for a screenshot.
        if (rm && i + 1 == frames) rm->CaptureNextFrame(g_screenshot);
        engine.Frame(kStep);
    }
    if (rm && frames == 0) rm->WriteScreenshot(g_screenshot);
    return frames;
}

void HeadlessDriver::SetSummaryProvider(std::function<std::string()> fn) {
    g_summary = std::move(fn);
}

std::string HeadlessDriver::Summary(Engine& engine, uint64_t frames) {
    std::string line = "scene=" + engine.activeScene().name() + " frames=" + std::to_string(frames);
    if (g_summary) {
        std::string extra = g_summary();
        if (!extra.empty()) line += " " + extra;
    } else {
        line += " turn=0 balls=0 score=0";
    }
    for (auto& part : g_moreSummary) {
        std::string extra = part();
        if (!extra.empty()) line += " " + extra;
    }
    return line;
}

void HeadlessDriver::SetScreenshotPath(const std::filesystem::path& p) {
    g_screenshot = p;
}
bool HeadlessDriver::screenshotWritten() {
    auto* rm = RenderModule::Current();
    return rm && rm->captureResult() == "ok";
}
const std::filesystem::path& HeadlessDriver::screenshotPath() {
    return g_screenshot;
}
void HeadlessDriver::SetFrameHook(std::function<void()> fn) {
    g_frameHook = std::move(fn);
}
void HeadlessDriver::AddFrameHook(std::function<void()> fn) {
    g_moreHooks.push_back(std::move(fn));
}
void HeadlessDriver::AddSummaryPart(std::function<std::string()> fn) {
    g_moreSummary.push_back(std::move(fn));
}

}  // namespace eng
