// savedump PREFS.json: one line with the player's coins, level, experience, save revision and how many of
// the profile's values the store holds. Reads a copy; the file itself is left as it is.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/EncryptedPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "save/UserData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: savedump PREFS.json\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path file = argv[1];
    if (!fs::exists(file)) {
        std::printf("none\n");
        return 0;
    }
    const fs::path copy = fs::temp_directory_path() / ("savedump-" + std::to_string(::getpid()) + ".json");
    std::error_code ec;
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    if (ec || !eng::PlayerPrefs::OpenFile(copy)) {
        std::fprintf(stderr, "savedump: cannot read %s\n", file.c_str());
        return 1;
    }
    int keys = 0;
    for (const auto& k : UserData::ProfileKeys())
        keys += eng::EncryptedPrefs::HasKey(k);
    std::printf("coin=%lld level=%lld exp=%lld revision=%lld keys=%d\n",
                static_cast<long long>(eng::EncryptedPrefs::GetInt64("Coin", -1)),
                static_cast<long long>(eng::EncryptedPrefs::GetInt64("UserLevel", -1)),
                static_cast<long long>(eng::EncryptedPrefs::GetInt64("CurrentLevelExp", -1)),
                static_cast<long long>(eng::EncryptedPrefs::GetInt64("SaveRevision", -1)), keys);
    eng::PlayerPrefs::UseMemory();
    fs::remove(copy, ec);
    return 0;
}
