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
    // Called right before every rename that replaces a saved file. Test hook: with MELLOW_KILL_AT_WRITE=N in
    // the environment the process ends at once (exit code 86, nothing flushed) before the N-th replacement,
    // as a kill would leave it: the temporary file written, the real one untouched. With
    // MELLOW_TRACE_WRITES=1 each replacement is numbered on stderr.
    static void BeforeReplace(const std::filesystem::path& file);
};

}  // namespace eng
