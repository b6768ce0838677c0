// mellowcrumb: the game's executable. Parses the flags, sets up the engine and runs the window or the
// headless driver.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "characters/CharMgr.h"
#include "data/CharInfoData.h"
#include "data/DataMgr.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/Modules.h"
#include "engine/app/WindowLoop.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/res/Resources.h"
#include "engine/services/LocalAdverts.h"
#include "engine/services/LocalPurchasing.h"
#include "engine/services/ServicesModule.h"
#include "qa/FrontendAutoplay.h"
#include "qa/HeapWatch.h"
#include "qa/PlayAutoplay.h"
#include "rewards/InAppPurchaser.h"
#include "save/UserData.h"
#include "scenes/GameScenes.h"

namespace fs = std::filesystem;

namespace {

// The flags as given, before any default that depends on the machine. An empty string or deck
// means "not given", which works because Parse refuses empty values.
struct Options {
    bool headless = false;
    float seconds = 10;
    // Kept apart from the number because a window without --seconds has no time limit, while a
    // headless run falls back to the 10 above.
    bool secondsGiven = false;
    bool draw = false;
    int games = 0;
    std::string scene;
    std::string stage;
    bool autoplay = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string screenshot;
    bool offline = false;
    bool debug = false;
    std::string assets;
    std::string log;
    std::string purchases;
    std::string adverts;
    std::string buy;
    std::vector<int32_t> deck;
};

void Usage() {
    std::fprintf(
        stderr,
        "usage: mellowcrumb [--headless --seconds S] [--scene NAME] [--stage NAME] [--autoplay] [--seed N]\n"
        "                   [--data-dir DIR] [--screenshot FILE.png] [--offline] [--debug]\n"
        "                   [--assets DIR] [--log debug|info|warning|error|none]\n"
        "                   [--purchases buy|cancel|fail] [--adverts finish|skip|fail] [--buy PRODUCT]\n"
        "                   [--deck ID,ID,ID,ID (with --debug)] [--draw (headless: every frame drawn)]\n"
        "                   [--games N (with --autoplay: stop once home from N games)]\n"
        "In a window, --seconds S or --games N closes it at the end and prints the summary line.\n");
}

// A game-time run of up to a day; anything else (nan, inf, a negative) is refused.
constexpr double kMaxSeconds = 86400;

// from_chars stops at the first character it can't use, so the test against the end refuses "5s".
// It also accepts "nan" and "inf", hence the isfinite test. On failure `out` may already hold a
// number, so callers go by the result alone.
bool ParseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end && std::isfinite(out) && out >= 0 &&
           out <= kMaxSeconds;
}

// An unsigned from_chars takes no minus sign, so "-1" fails instead of wrapping round, and a
// number above 64 bits comes back as an error. --games uses this parser too and adds its own
// range.
bool ParseSeed(const std::string& text, uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

// One to four character-table ids, comma-separated, each from 1.
bool ParseDeck(const std::string& text, std::vector<int32_t>& out) {
    // A second --deck replaces the first instead of adding to it.
    out.clear();
    const char* p = text.data();
    const char* end = p + text.size();
    for (;;) {
        int32_t id = 0;
        auto [next, ec] = std::from_chars(p, end, id);
        // The size test runs before the push, so a fifth id is refused. A trailing comma as in
        // "1,2," leaves nothing to read at `p` and fails here too. Repeated ids pass.
        if (ec != std::errc{} || next == p || id < 1 || out.size() == 4) return false;
        out.push_back(id);
        if (next == end) return true;
        if (*next != ',') return false;
        // For "12,7" the first round stores 12 and stops at the comma; this steps past it, and the
        // second round stores 7 and ends the loop.
        p = next + 1;
    }
}

// Returns nullopt once the reason has been printed, and main turns that into exit code 2. When a
// flag is repeated the later value wins. Whether a scene, stage, log level or deck id exists is
// checked later, in main, where the tables and registrations are at hand.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An empty value is refused: taken as "not given", it would quietly fall back to a default (the
        // home folder's saved game for --data-dir).
        auto value = [&](std::string& into) {
            if (i + 1 >= argc || !*argv[i + 1]) {
                std::fprintf(stderr, "mellowcrumb: %s needs a value\n", a.c_str());
                return false;
            }
            // Moves the loop's index on, so the value isn't read as a flag in the next round. It
            // is taken as it stands, even when it starts with dashes.
            into = argv[++i];
            return true;
        };
        std::string v;
        double d = 0;
        uint64_t n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--draw") {
            o.draw = true;
        } else if (a == "--seconds") {
            if (!value(v) || !ParseSeconds(v, d)) {
                std::fprintf(stderr, "mellowcrumb: --seconds needs a number of seconds from 0 to %.0f\n",
                             kMaxSeconds);
                return std::nullopt;
            }
            o.seconds = static_cast<float>(d);
            o.secondsGiven = true;
        } else if (a == "--seed") {
            if (!value(v) || !ParseSeed(v, n)) {
                std::fprintf(stderr, "mellowcrumb: --seed needs a whole number from 0 to %llu\n",
                             static_cast<unsigned long long>(UINT64_MAX));
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--games") {
            // The range is tested on the 64-bit number, before the cast to int below could cut it
            // short.
            if (!value(v) || !ParseSeed(v, n) || n < 1 || n > 10000) {
                std::fprintf(stderr, "mellowcrumb: --games needs a number of games from 1 to 10000\n");
                return std::nullopt;
            }
            o.games = static_cast<int>(n);
        } else if (a == "--deck") {
            if (!value(v) || !ParseDeck(v, o.deck)) {
                std::fprintf(stderr, "mellowcrumb: --deck needs one to four character ids, as 1,2,3,4\n");
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--stage") {
            if (!value(o.stage)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.log)) return std::nullopt;
        } else if (a == "--purchases") {
            if (!value(o.purchases)) return std::nullopt;
            if (o.purchases != "buy" && o.purchases != "cancel" && o.purchases != "fail") {
                std::fprintf(stderr, "mellowcrumb: --purchases needs buy, cancel or fail\n");
                return std::nullopt;
            }
        } else if (a == "--buy") {
            // The order matters: the product is looked up only once a value has been read.
            if (!value(o.buy) || !InAppPurchaser::IsProduct(o.buy)) {
                std::fprintf(stderr, "mellowcrumb: --buy needs a product id of the store\n");
                return std::nullopt;
            }
        } else if (a == "--adverts") {
            if (!value(o.adverts)) return std::nullopt;
            if (o.adverts != "finish" && o.adverts != "skip" && o.adverts != "fail") {
                std::fprintf(stderr, "mellowcrumb: --adverts needs finish, skip or fail\n");
                return std::nullopt;
            }
        } else if (a == "--help" || a == "-h") {
            Usage();
            // Leaves at once, so flags after --help are not looked at.
            std::exit(0);
        } else {
            std::fprintf(stderr, "mellowcrumb: unknown flag %s\n", a.c_str());
            Usage();
            return std::nullopt;
        }
    }
    // Flags that depend on each other are compared after the loop, so "--games 3 --autoplay" and
    // "--autoplay --games 3" mean the same.
    if (o.games > 0 && !o.autoplay) {
        std::fprintf(stderr, "mellowcrumb: --games counts the QA driver's games and needs --autoplay\n");
        return std::nullopt;
    }
    if (!o.deck.empty() && !o.debug) {
        std::fprintf(stderr, "mellowcrumb: --deck is a developer flag and needs --debug\n");
        return std::nullopt;
    }
    return o;
}

// The working folder, or "" (relative paths then stay relative) when it is gone.
fs::path WorkingDir() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path() : cwd;
}

fs::path ExecutableDir() {
    std::error_code ec;
    // On Linux this link leads to the running program, so the assets are found beside it whatever
    // the working folder is.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? WorkingDir() : exe.parent_path();
}

fs::path DefaultDataDir() {
    // A variable that is set but empty counts as unset here. Otherwise the path would become the
    // relative "mellowcrumb" under the working folder.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "mellowcrumb";
    if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/mellowcrumb";
    return WorkingDir() / "mellowcrumb-data";
}

// `p` with its links resolved as far as it exists; as written (made absolute) when that fails.
fs::path Resolved(const fs::path& p) {
    std::error_code ec;
    // weakly_canonical, unlike canonical, accepts a path whose last parts don't exist. That is
    // needed here: the screenshot is not written yet, and the data folder may still have to be
    // created.
    fs::path whole = fs::weakly_canonical(p, ec);
    return ec ? (WorkingDir() / p).lexically_normal() : whole;
}

// `p` names `folder` or something below it.
bool IsInside(const fs::path& p, const fs::path& folder) {
    const fs::path inner = Resolved(p), outer = Resolved(folder);
    auto from = outer.begin(), to = outer.end();
    if (from != to && std::prev(to)->empty()) --to;  // a trailing separator
    // Compares whole path parts, not characters: /a/data2/x is not inside /a/data, as "data2"
    // differs from "data". The folder counts as holding `p` when all of its parts were matched,
    // which includes `p` being the folder itself.
    return std::mismatch(from, to, inner.begin(), inner.end()).first == to;
}

fs::path FindAssets(const Options& o) {
    if (!o.assets.empty()) return o.assets;
    if (const char* env = std::getenv("MELLOWCRUMB_ASSETS"); env && *env) return env;
    return ExecutableDir() / "assets";
}

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

// Every purchase and advert of the run answers as the flags say, instead of asking in the window (or failing
// headless).
void ScriptServices(const Options& o) {
    // A flag that wasn't given leaves its service's default answer alone. Parse has limited the
    // words, so at most one line of each group applies.
    auto& services = eng::ServicesModule::Get();
    using R = eng::PurchaseFailureReason;
    if (o.purchases == "buy") services.localPurchasing().set_defaultOutcome({{true, R::Unknown}});
    if (o.purchases == "cancel") services.localPurchasing().set_defaultOutcome({{false, R::UserCancelled}});
    if (o.purchases == "fail") services.localPurchasing().set_defaultOutcome({{false, R::PaymentDeclined}});
    using A = eng::ShowResult;
    if (o.adverts == "finish") services.localAdverts().set_defaultResult(A::Finished);
    if (o.adverts == "skip") services.localAdverts().set_defaultResult(A::Skipped);
    if (o.adverts == "fail") services.localAdverts().set_defaultResult(A::Failed);
    // One purchase of that product as soon as the store service is ready.
    if (!o.buy.empty())
        eng::HeadlessDriver::AddFrameHook([product = o.buy, done = false]() mutable {
            InAppPurchaser* buyer = InAppPurchaser::Instance();
            // The hook is run again frame after frame. It waits for the store to be ready, then
            // `done`, kept inside the mutable lambda, limits it to one purchase.
            if (done || !buyer->IsInitialized()) return;
            done = true;
            buyer->BuyProductID(product);
        });
}

// The --deck characters must be rows of the character table; the deck plays as after the tutorial.
bool UseDebugDeck(const std::vector<int32_t>& ids) {
    DataMgr* data = eng::FindObjectOfType<DataMgr>(true);
    if (!data) data = DataMgr::CreateWithReaders();
    // LoadData runs only when the character table is still empty, so tables that are already in
    // memory are not read again.
    if (!data->DataCharInfo || (data->DataCharInfo->dicData.Count() == 0 && !data->LoadData())) {
        std::fprintf(stderr, "mellowcrumb: --deck: the tables did not load: %s\n", data->LoadError().c_str());
        return false;
    }
    for (int32_t id : ids)
        if (!data->DataCharInfo->dicData.Find(id)) {
            std::fprintf(stderr, "mellowcrumb: --deck: the character table has no id %d\n", id);
            return false;
        }
    // Reached only when each id was found, so a bad list leaves the deck as it was.
    CharMgr::SetDebugDeck(ids);
    // `t` is a local value: Skip changes that, and set_Tutorial is what stores the result.
    if (TutorialClass t = UserData::Tutorial(); !t.isTutorial()) {
        t.Skip();
        UserData::set_Tutorial(t);
    }
    return true;
}

// At the summary's end, what the purchases left: the balance and the purchases the store still delivers.
void AddPurchaseSummary() {
    eng::HeadlessDriver::AddSummaryPart([] {
        // Read when the summary is put together, not here, so the figures are those at the end of
        // the run.
        return "jellybeans=" + std::to_string(UserData::JellyBean()) + " open_purchases=" +
               std::to_string(eng::ServicesModule::Get().localPurchasing().UnacknowledgedProducts().size());
    });
}

}  // namespace

// Returns 2 when a flag is refused, which covers an unknown stage or scene and a deck whose tables
// don't load. It returns 1 when a folder, the engine or the screenshot fails, and otherwise 0 or
// the window loop's own code. The config must be complete before the engine is built from it.
int main(int argc, char** argv) {
    auto parsed = Parse(argc, argv);
    if (!parsed) return 2;
    Options o = *parsed;

    eng::EngineConfig cfg;
    cfg.assetsDir = FindAssets(o);
    cfg.dataDir = o.dataDir.empty() ? DefaultDataDir() : fs::path(o.dataDir);
    // Without a display the run turns headless even if the flag is missing, and then also ends
    // after `seconds`.
    cfg.headless = o.headless || !HasDisplay();
    cfg.offline = o.offline;
#ifdef MELLOW_OFFLINE_BUILD
    // Set after the flag is copied, so this build stays offline whatever the command line says.
    cfg.offline = true;
#endif
    cfg.debug = o.debug;
    cfg.autoplay = o.autoplay;
    if (o.seed) {
        cfg.seed = *o.seed;
        // A separate mark, since 0 is a valid seed and can't stand for "no seed".
        cfg.seeded = true;
    }
    const char* lang = std::getenv("LC_ALL");
    if (!lang || !*lang) lang = std::getenv("LANG");
    // LC_ALL goes before LANG, as in the C library. Only the start is compared, so "ko_KR.UTF-8"
    // selects Korean; other values leave the config's default language.
    if (lang && std::string(lang).rfind("ko", 0) == 0) cfg.systemLanguage = "Korean";

    if (!o.log.empty()) {
        eng::LogLevel lvl;
        if (!eng::Debug::ParseLevel(o.log, lvl)) {
            std::fprintf(stderr, "mellowcrumb: unknown log level %s\n", o.log.c_str());
            return 2;
        }
        cfg.logLevel = lvl;
    } else if (!cfg.headless) {
        cfg.logLevel = eng::LogLevel::Warning;
    }

    std::error_code ec;
    // `ec` carries the system's reason if there is one. A path that exists but is a plain file
    // leaves it clear, which is why the message has its own words for that.
    if (!fs::is_directory(cfg.assetsDir, ec)) {
        std::fprintf(stderr, "mellowcrumb: assets folder not found: %s: %s (use --assets DIR)\n",
                     cfg.assetsDir.c_str(), ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    // The picture must not replace a saved file.
    if (!o.screenshot.empty() && IsInside(o.screenshot, cfg.dataDir)) {
        std::fprintf(stderr,
                     "mellowcrumb: --screenshot %s is inside the data folder %s; write it elsewhere\n",
                     o.screenshot.c_str(), cfg.dataDir.c_str());
        return 2;
    }

    // A folder that already exists is not an error here; missing parents are made as well.
    fs::create_directories(cfg.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "mellowcrumb: cannot create the data folder %s: %s\n", cfg.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    eng::Engine engine(cfg);
    eng::Resources::SetAssetsDir(cfg.assetsDir);
    eng::InstallStandardModules(engine);
    // Set-up reports trouble through failure(), so it is read before scenes, hooks and services
    // build on the engine.
    if (!engine.failure().empty()) {
        std::fprintf(stderr, "mellowcrumb: %s\n", engine.failure().c_str());
        return 1;
    }
    ScriptServices(o);
    eng::SceneManager::Register("Empty", [] {});
    eng::DemoScene::Register();
    RegisterGameScenes();
    // The QA drivers: they give the summary line its words and, with --autoplay, play.
    PlayAutoplay::Install();
    FrontendAutoplay::Install();
    eng::HeadlessDriver::AddSummaryPart(&PlayAutoplay::KindsSummary);
    AddPurchaseSummary();
    eng::HeadlessDriver::AddSummaryPart(&PlayAutoplay::SkillsSummary);
    eng::HeadlessDriver::AddSummaryPart(&FrontendAutoplay::RewardSummary);
    eng::HeadlessDriver::AddSummaryPart(&FrontendAutoplay::EditsSummary);
    // A drawing soak watches the heap too.
    if (o.draw) HeapWatch::Install();

    // A QA switch: plays that stage mode, locked or not.
    if (!o.stage.empty() && !PlayAutoplay::ChooseStage(o.stage)) {
        std::fprintf(stderr, "mellowcrumb: no stage mode named %s\n", o.stage.c_str());
        return 2;
    }

    if (!o.deck.empty() && !UseDebugDeck(o.deck)) return 2;

    std::string first = o.scene;
    if (first.empty()) first = eng::SceneManager::IsRegistered("Logo") ? "Logo" : "Empty";
    // Has to follow the registrations above, as it can only find names that are already
    // registered. "Empty" was registered there, so the fallback passes.
    if (!eng::SceneManager::IsRegistered(first)) {
        std::fprintf(stderr, "mellowcrumb: no scene named %s\n", first.c_str());
        return 2;
    }
    if (!o.screenshot.empty()) eng::HeadlessDriver::SetScreenshotPath(o.screenshot);
    eng::HeadlessDriver::SetDrawEveryFrame(o.draw);
    // Ends the run early once the player has come home `n` times; the time limit still applies if
    // it is reached first.
    if (o.games > 0)
        eng::HeadlessDriver::SetStopWhen([n = o.games] { return FrontendAutoplay::returns() >= n; });
    // The screenshot path, drawing mode and stop condition are set before this, so they hold from
    // the first scene on.
    engine.LoadSceneNow(first);

    if (!cfg.headless && eng::WindowLoop::Available()) {
        uint64_t shown = 0;
        // -1 stands for no time limit. The summary below is printed only for a run that was given
        // an end, by time or by games.
        int rc = eng::WindowLoop::Run(engine, o.secondsGiven ? o.seconds : -1, &shown);
        if (rc == 0 && (o.secondsGiven || o.games > 0))
            std::printf("%s\n", eng::HeadlessDriver::Summary(engine, shown).c_str());
        return rc;
    }

    uint64_t frames = eng::HeadlessDriver::Run(engine, o.seconds);
    // Asked a second time because the engine can also fail during the run, after the set-up check
    // has passed.
    if (!engine.failure().empty()) {
        std::fprintf(stderr, "mellowcrumb: %s\n", engine.failure().c_str());
        return 1;
    }
    if (!o.screenshot.empty() && !eng::HeadlessDriver::screenshotWritten()) {
        std::fprintf(stderr, "mellowcrumb: the screenshot %s was not written\n", o.screenshot.c_str());
        return 1;
    }
    std::printf("%s\n", eng::HeadlessDriver::Summary(engine, frames).c_str());
    // Pushes the line out before the return destroys the engine, so trouble during shutdown can't
    // lose it.
    std::fflush(stdout);
    return 0;
}
