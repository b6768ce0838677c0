// savedump PREFS.json: one line with what the player owns and how whole the profile is:
//   coin=.. jellybeans=.. level=.. exp=.. chars=.. charlevels=.. owed=.. ledger=ID,ID.. revision=.. keys=N/M
// (chars: characters got, charlevels: their levels added up, owed: reward items not paid out yet, ledger: the
// purchase transactions granted, keys: profile values held of all). Reads a copy in a folder of its own; the
// file itself is left as it is. A missing file prints "none".
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "save/UserData.h"

namespace fs = std::filesystem;

namespace {

std::string Line() {
    int got = 0;
    long long levels = 0;
    for (const UserChar& c : UserData::CharList().ListChar)
        if (c.strCharType == UserChar::stGet) {
            ++got;
            levels += c.CharLevel;
        }
    std::string ledger;
    for (const std::string& id : UserData::PurchaseLedger().listTransaction)
        ledger += (ledger.empty() ? "" : ",") + id;
    const auto profile = UserData::ProfileKeys();
    int keys = 0;
    for (const auto& k : profile)
        keys += eng::EncryptedPrefs::HasKey(k);
    auto num = [](const char* key) { return std::to_string(eng::EncryptedPrefs::GetInt64(key, -1)); };
    return "coin=" + num("Coin") + " jellybeans=" + num("JellyBean") + " level=" + num("UserLevel") +
           " exp=" + num("CurrentLevelExp") + " chars=" + std::to_string(got) +
           " charlevels=" + std::to_string(levels) +
           " owed=" + std::to_string(UserData::OwedReward().listItem.size()) + " ledger=" + ledger +
           " revision=" + num("SaveRevision") + " keys=" + std::to_string(keys) + "/" +
           std::to_string(profile.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !*argv[1]) {
        std::fprintf(stderr, "usage: savedump PREFS.json\n");
        return 2;
    }
    const fs::path file = argv[1];
    std::error_code ec;
    if (!fs::exists(file, ec) && !ec) {
        std::printf("none\n");
        return 0;
    }
    // The store reads through the engine; no scene and no window are made.
    eng::EngineConfig config;
    config.logLevel = eng::LogLevel::None;
    eng::Engine engine(config);
    // A private folder: a copy the store finds unusable is set aside there, not beside the real file.
    fs::path dir = fs::temp_directory_path(ec) / ("savedump-" + std::to_string(::getpid()));
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const fs::path copy = dir / "prefs.json";
    if (!ec) fs::copy_file(file, copy, ec);
    const bool read = !ec && eng::PlayerPrefs::OpenFile(copy);
    // The store sets a file it cannot parse aside and starts empty: that is no profile to show.
    const bool parsed = read && fs::exists(copy, ec);
    std::string line;
    if (parsed) line = Line();
    eng::PlayerPrefs::UseMemory();
    fs::remove_all(dir, ec);
    if (!parsed) {
        std::fprintf(stderr, "savedump: %s %s\n", file.c_str(),
                     read ? "is not a preference file" : "cannot be read");
        return 1;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}
