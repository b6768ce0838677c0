/*
 * Runs a headless engine for tests and lets them drive it frame by frame. Construction settles the
 * data folder, configures and creates the engine, installs its modules and finally runs the setup
 * hooks. Touches and text go into the static Input layer, and a Step then advances the engine by
 * one fixed frame to process them. Log lines and scene loads are gathered by listeners into
 * vectors that the tests can query afterwards.
 */
#include "engine/test/Harness.h"

#include <unistd.h>
#include <cstdlib>

#include "engine/app/Modules.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIWidget.h"

namespace eng::test {

namespace {
// A function-local static is built on first call, so hooks may be added from static initializers
// in other source files whatever their order.
std::vector<std::function<void(Harness&)>>& Hooks() {
    static std::vector<std::function<void(Harness&)>> hooks;
    return hooks;
}

std::filesystem::path AssetsDir() {
    // A variable that is set but empty counts as unset. Without it the folder is "assets" beside
    // the running executable, or under the current directory if the link cannot be read.
    if (const char* env = std::getenv("MELLOWCRUMB_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()) / "assets";
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options options) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) {
        dataDir_ = options_.dataDir;
        std::filesystem::create_directories(dataDir_);
    } else {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mellowcrumb-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable string. If it fails,
        // dataDir_ stays empty and the destructor has nothing to remove.
        if (char* made = mkdtemp(tmpl.data())) dataDir_ = made;
    }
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
    // The log belongs to the engine: both go together.
    Debug::set_stderr(std::getenv("MELLOW_TEST_LOG") != nullptr);
    // Both listeners capture `this`. The destructor resets the engine in its body, while log_ and
    // sceneLoads_ still exist.
    Debug::AddSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    Resources::SetAssetsDir(cfg.assetsDir);
    InstallStandardModules(*engine_);
    engine_->AddSceneLoadedListener([this](const std::string& name) { sceneLoads_.push_back(name); });
    SceneManager::Register("Empty", [] {});
    // Hooks run last, so they find the engine, its modules and the "Empty" scene in place.
    for (auto& hook : Hooks())
        hook(*this);
}

Harness::~Harness() {
    engine_.reset();  // and with it the store that may write into the folder removed below
    std::error_code ec;
    // A folder given through the options is kept for a later harness.
    if (!dataDir_.empty() && options_.dataDir.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void Harness::AddSetupHook(std::function<void(Harness&)> hook) {
    Hooks().push_back(std::move(hook));
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Frame(kStep);
}

void Harness::RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.02 s is 1.2 frames and runs 1, while 0.03 s is 1.8
    // frames and runs 2.
    Step(static_cast<int>(seconds / kStep + 0.5f));
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    // The predicate is tested before each step and once more here, so a condition met by the last
    // frame still counts, and maxFrames = 0 tests it once without stepping.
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
    GameObject* go = Find(path);
    if (!go) {
        Debug::LogError("Tap: no active object at " + path);
        return;
    }
    // The middle of its touch area (else of its widget, else its position), as its camera shows it.
    Vector3 world = go->transform()->position();
    if (auto* col = go->GetComponent<BoxCollider>()) {
        Vector2 c = col->localRect().center();
        world = go->transform()->TransformPoint({c.x, c.y, 0});
    } else if (auto* w = go->GetComponent<UIWidget>()) {
        world = w->worldCenter();
    }
    Vector2 screen;
    if (UICamera* uc = UICamera::FindCameraForLayer(go->layer()))
        screen = uc->WorldToScreen(world);
    else if (Camera* cam = Camera::FindCameraForLayer(go->layer()))
        screen = cam->WorldToScreenPoint(world);
    else
        screen = {world.x + Camera::pixelWidth() * 0.5f, world.y + Camera::pixelHeight() * 0.5f};
    // Press and release are stepped separately so that the engine sees them in different frames.
    Touch(Phase::Began, screen);
    Step();
    Touch(Phase::Ended, screen);
    Step();
}
void Harness::Tap(Vector2 worldPoint) {
    Vector2 screen{worldPoint.x + Camera::pixelWidth() * 0.5f, worldPoint.y + Camera::pixelHeight() * 0.5f};
    // A bare point has no layer to pick a camera by, so the main camera converts it when there is
    // one.
    if (Camera* cam = Camera::main()) screen = cam->WorldToScreenPoint({worldPoint.x, worldPoint.y, 0});
    Touch(Phase::Began, screen);
    Step();
    Touch(Phase::Ended, screen);
    Step();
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
            // A resting finger has nothing to report, so no event is fed.
            break;
        case Phase::Ended:
            Input::FeedTouchUp(kFinger, screenPoint);
            break;
        case Phase::Canceled:
            Input::FeedTouchCancel(kFinger);
            break;
    }
}
void Harness::Type(const std::string& inputPath, const std::string& text) {
    GameObject* go = Find(inputPath);
    UIInput* in = go ? go->GetComponent<UIInput>() : nullptr;
    if (!in) {
        Debug::LogError("Type: no active text input at " + inputPath);
        return;
    }
    // The field takes the keyboard the way a player gives it: by a tap on it.
    if (!in->isSelected()) Tap(inputPath);
    // The tap may land on something else or be refused, so the focus is checked again before any
    // text is fed.
    if (!in->isSelected()) {
        Debug::LogError("Type: the text input at " + inputPath + " did not take the keyboard");
        return;
    }
    // One frame per line, so that a line break submits what came before it.
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        // The line break stays with the line it ends: "ab\ncd" is fed as "ab\n" and then "cd".
        // Empty text feeds nothing, though the field is still tapped.
        size_t end = nl == std::string::npos ? text.size() : nl + 1;
        Input::FeedText(std::string_view(text).substr(start, end - start));
        Step();
        start = end;
    }
}

std::vector<std::string> Harness::sounds(bool audibleOnly) const {
    auto* audio = engine_->GetModule<AudioModule>();
    auto* rec = audio ? audio->recorder() : nullptr;
    // Without an audio module or a recorder the list is empty, which looks the same as a run that
    // played nothing.
    return rec ? rec->played(audibleOnly) : std::vector<std::string>{};
}

}  // namespace eng::test
