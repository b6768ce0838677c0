/*
 * Steps an engine through a fixed number of frames without a window and builds the one-line
 * summary of the run. The hooks, summary callbacks, screenshot path and flags sit in a State kept
 * by the engine: the setters fill it through S() for the current engine, and Run reads it from the
 * engine it is given. Each pass of Run checks for a failure or stop request, then runs the hooks,
 * then the frame.
 */
#include "engine/app/HeadlessDriver.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderModule.h"

namespace eng {

namespace {
struct State {
    std::function<std::string()> summary;
    std::function<void()> frameHook;
    std::vector<std::function<void()>> moreHooks;
    std::vector<std::function<std::string()>> moreSummary;
    std::filesystem::path screenshot;
    bool drawEveryFrame = false;
    std::function<bool()> stopWhen;
};
State& S() {
    return Engine::Get().Local<State>();
}
}  // namespace

uint64_t HeadlessDriver::Run(Engine& engine, float seconds) {
    State& s = engine.Local<State>();
    // The added 0.5 rounds to the nearest frame: 0.33 s gives 19.8 + 0.5 = 20.3, so 20 frames,
    // where cutting alone would give 19.
    const auto frames = Mathf::SaturatingCast<uint64_t>(seconds * 60.f + 0.5f);
    // Stays null when nothing is to be drawn, which is why later uses test rm; the drawEveryFrame
    // branch need not, as that flag alone installs the module.
    RenderModule* rm = s.screenshot.empty() && !s.drawEveryFrame ? nullptr : RenderModule::Install(engine);
    if (s.drawEveryFrame) {
        auto off = std::make_unique<OffscreenRenderer>();
        if (!off->ok()) {
            engine.Fail("Offscreen drawing is not available");
            return 0;
        }
        rm->SetRenderer(std::move(off));
    }
    for (uint64_t i = 0; i < frames; ++i) {
        // i counts completed frames, so a stop before the first one returns 0.
        if (!engine.failure().empty() || StopRequested(engine)) return i;
        RunFrameHooks(engine);
        // Unless every frame draws, only the last one is drawn, and only for a screenshot.
        if (rm && i + 1 == frames) rm->CaptureNextFrame(s.screenshot);
        engine.Frame(kStep);
    }
    // With no frames the loop never asks for a capture, so the screenshot is written directly.
    if (rm && frames == 0) rm->WriteScreenshot(s.screenshot);
    return frames;
}

void HeadlessDriver::RunFrameHooks(Engine& engine) {
    State& s = engine.Local<State>();
    if (s.frameHook) s.frameHook();
    // By index: a hook may add another.
    for (size_t h = 0; h < s.moreHooks.size(); ++h)
        s.moreHooks[h]();
}

void HeadlessDriver::SetStopWhen(std::function<bool()> fn) {
    S().stopWhen = std::move(fn);
}

bool HeadlessDriver::StopRequested(Engine& engine) {
    const State& s = engine.Local<State>();
    return s.stopWhen && s.stopWhen();
}

void HeadlessDriver::SetDrawEveryFrame(bool on) {
    S().drawEveryFrame = on;
}

void HeadlessDriver::SetSummaryProvider(std::function<std::string()> fn) {
    S().summary = std::move(fn);
}

std::string HeadlessDriver::Summary(Engine& engine, uint64_t frames) {
    State& s = engine.Local<State>();
    std::string line = "scene=" + engine.activeScene().name() + " frames=" + std::to_string(frames);
    if (s.summary) {
        std::string extra = s.summary();
        if (!extra.empty()) line += " " + extra;
    } else {
        // Without a provider the three fields still appear, with zeros, so the line keeps its
        // shape.
        line += " turn=0 balls=0 score=0";
    }
    for (auto& part : s.moreSummary) {
        std::string extra = part();
        if (!extra.empty()) line += " " + extra;
    }
    return line;
}

void HeadlessDriver::SetScreenshotPath(const std::filesystem::path& p) {
    S().screenshot = p;
}
bool HeadlessDriver::screenshotWritten() {
    auto* rm = RenderModule::Current();
    return rm && rm->captureResult() == "ok";
}
const std::filesystem::path& HeadlessDriver::screenshotPath() {
    return S().screenshot;
}
void HeadlessDriver::SetFrameHook(std::function<void()> fn) {
    S().frameHook = std::move(fn);
}
void HeadlessDriver::AddFrameHook(std::function<void()> fn) {
    S().moreHooks.push_back(std::move(fn));
}
void HeadlessDriver::AddSummaryPart(std::function<std::string()> fn) {
    S().moreSummary.push_back(std::move(fn));
}

}  // namespace eng
