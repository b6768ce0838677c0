#pragma once
#include <filesystem>
#include <string>

namespace eng {

// The pieces every crash-safe file of the engine shares (preferences, services): a whole write with retries,
// folder sync after a rename, and a free name to set a bad file aside under.
class SafeFile {
  public:
    // "20261227T163325Z": sorts by time and is safe in a file name.
    static std::string UtcStamp();
    // <file>.bad-<UTC time>, with a counter when that name is taken.
    static std::filesystem::path FreeBadName(const std::filesystem::path& file);
    static bool WriteAll(int fd, const std::string& text);
    static bool SyncDir(const std::filesystem::path& dir);
};

}  // namespace eng
