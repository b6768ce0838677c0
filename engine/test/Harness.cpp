#include "engine/test/Harness.h"

#include <unistd.h>
#include <cstdlib>

#include "engine/app/Modules.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "scenes/GameScenes.h"

namespace eng::test {

namespace {
std::vector<std::function<void(Harness&)>>& Hooks() {
    static std::vector<std::function<void(Harness&)>> hooks;
    return hooks;
}

std::filesystem::path AssetsDir() {
    if (const char* env = std::getenv("MELLOWCRUMB_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()) / "assets";
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mellowcrumb-test-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) dataDir_ = made;
    Debug::set_stderr(std::getenv("MELLOW_TEST_LOG") != nullptr);
    Debug::set_level(LogLevel::Debug);
    sink_ = Debug::AddSink([this](LogLevel, const std::string& line) { log_.push_back(line); });

    EngineConfig cfg;
    cfg.assetsDir = AssetsDir();
    cfg.dataDir = dataDir_;
    cfg.headless = true;
    cfg.inMemoryPrefs = options_.inMemoryPrefs;
    cfg.offline = options_.offline;
    cfg.debug = options_.debug;
    cfg.seed = options_.seed;
    cfg.seeded = true;
    cfg.systemLanguage = options_.systemLanguage;
    engine_ = std::make_unique<Engine>(cfg);
    Resources::SetAssetsDir(cfg.assetsDir);
    InstallStandardModules(*engine_);
    engine_->AddSceneLoadedListener([this](const std::string& name) { sceneLoads_.push_back(name); });
    SceneManager::Register("Empty", [] {});
    if (options_.registerGameScenes) RegisterGameScenes();
    for (auto& hook : Hooks())
        hook(*this);
}

Harness::~Harness() {
    engine_.reset();
    Debug::RemoveSink(sink_);
    Debug::set_stderr(true);
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void Harness::AddSetupHook(std::function<void(Harness&)> hook) {
    Hooks().push_back(std::move(hook));
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Frame(kStep);
}

void Harness::RunFor(float seconds) {
    Step(static_cast<int>(seconds / kStep + 0.5f));
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

void Harness::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    Step(2);
}

GameObject* Harness::Find(const std::string& path) const {
    return GameObject::Find(path);
}

bool Harness::HasLog(const std::string& s) const {
    return CountLog(s) > 0;
}

int Harness::CountLog(const std::string& s) const {
    int n = 0;
    for (auto& l : log_)
        n += l.find(s) != std::string::npos;
    return n;
}

void Harness::Tap(const std::string& path) {
    Debug::LogError("Harness::Tap needs the widget layer: " + path);
}
void Harness::Tap(Vector2) {
    Debug::LogError("Harness::Tap needs the widget layer");
}
void Harness::Touch(Phase phase, Vector2 screenPoint) {
    // One test finger; the next Step delivers it.
    constexpr long long kFinger = 1;
    switch (phase) {
        case Phase::Began:
            Input::FeedTouchDown(kFinger, screenPoint);
            break;
        case Phase::Moved:
            Input::FeedTouchMove(kFinger, screenPoint);
            break;
        case Phase::Stationary:
            break;
        case Phase::Ended:
            Input::FeedTouchUp(kFinger, screenPoint);
            break;
        case Phase::Canceled:
            Input::FeedTouchCancel(kFinger);
            break;
    }
}
void Harness::Type(const std::string& inputPath, const std::string&) {
    Debug::LogError("Harness::Type needs the widget layer: " + inputPath);
}

}  // namespace eng::test
