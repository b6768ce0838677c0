#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace eng {
class Engine;

// Runs the engine without a window at a fixed 1/60 s step, as fast as it can. The hooks, summary parts and
// screenshot path belong to the current engine: set them after it is made.
class HeadlessDriver {
  public:
    static constexpr float kStep = 1.f / 60.f;
    // Runs `seconds` of game time; returns the number of frames run.
    static uint64_t Run(Engine& engine, float seconds);
    // The game adds its part of the summary line ("turn=.. balls=.. score=..").
    static void SetSummaryProvider(std::function<std::string()> fn);
    static std::string Summary(Engine& engine, uint64_t frames);
    // Where --screenshot asks for the last frame; the renderer writes it.
    static void SetScreenshotPath(const std::filesystem::path& p);
    static const std::filesystem::path& screenshotPath();
    // After Run: the screenshot asked for was written.
    static bool screenshotWritten();
    // Called each frame before Frame(); the autoplay driver hangs here.
    static void SetFrameHook(std::function<void()> fn);
    // More drivers beside the one above (each part of the game may drive its own screens); they run after
    // it, in the order added, and SetFrameHook leaves them in place.
    static void AddFrameHook(std::function<void()> fn);
    // More words for the summary line, after the provider's.
    static void AddSummaryPart(std::function<std::string()> fn);
    // Every frame of Run drawn with the offscreen back end, through the real renderer and fonts (soaks).
    static void SetDrawEveryFrame(bool on);
    // A run (headless or in the window) ends early once `fn` holds, checked before each frame.
    static void SetStopWhen(std::function<bool()> fn);
    static bool StopRequested(Engine& engine);
    // The frame hook and the drivers added after it, once; Run and the window loop call it before a frame.
    static void RunFrameHooks(Engine& engine);
};

}  // namespace eng
