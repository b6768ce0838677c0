#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng::test {

// A headless engine for tests: null renderer, audio recorder, in-memory preferences, a temporary data dir,
// a fixed seed and a fixed 1/60 s frame step. Engine only: the game's tests add its scenes (GameHarness).
class Harness {
  public:
    struct Options {
        uint64_t seed = 1;
        std::string systemLanguage = "English";
        bool inMemoryPrefs = true;
        bool offline = false;
        bool debug = false;
        // A data folder to run on and keep (a later harness on it is the next run); empty: a temporary
        // one, removed with the harness.
        std::filesystem::path dataDir = {};
    };
    Harness();
    explicit Harness(Options options);
    ~Harness();

    Engine& engine() { return *engine_; }
    static constexpr float kStep = 1.f / 60.f;

    void Step(int frames = 1);
    void RunFor(float seconds);
    // Steps until pred holds; false when maxFrames pass first.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 6000);
    // Requests the scene and steps one frame so that it is built and started.
    void LoadScene(const std::string& name);
    GameObject* Find(const std::string& path) const;

    // Input (fed through eng::Input and UICamera).
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    void Tap(const std::string& path);
    void Tap(Vector2 worldPoint);
    void Touch(Phase phase, Vector2 screenPoint);
    void Type(const std::string& inputPath, const std::string& text);

    // What the run left behind.
    const std::vector<std::string>& logLines() const { return log_; }
    bool HasLog(const std::string& substring) const;
    int CountLog(const std::string& substring) const;
    void ClearLog() { log_.clear(); }
    const std::vector<std::string>& sceneLoads() const { return sceneLoads_; }
    // Sound and music ids started so far, in order (the audio recorder's); audibleOnly leaves out muted ones.
    std::vector<std::string> sounds(bool audibleOnly = false) const;
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Hooks that other engine parts and the game add (audio recorder, saves, ...).
    static void AddSetupHook(std::function<void(Harness&)> hook);

  private:
    Options options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> log_;
    std::vector<std::string> sceneLoads_;
};

}  // namespace eng::test
