/*
 * Provides the POSIX steps a caller combines to replace a file: writing a whole text to a
 * descriptor, and syncing the folder so that a rename reaches the disk. Failures there come back
 * as false. The hook before a rename keeps one count for the whole process, so its numbers run
 * across different files.
 */
#include "engine/core/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace eng {

std::string SafeFile::UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

std::filesystem::path SafeFile::FreeBadName(const std::filesystem::path& file) {
    std::string base = file.string() + ".bad-" + UtcStamp();
    std::filesystem::path p = base;
    std::error_code ec;
    // A taken base name gives base-1, then base-2. A check that fails with an error reads as not
    // existing and ends the loop.
    for (int n = 1; std::filesystem::exists(p, ec); ++n)
        p = base + "-" + std::to_string(n);
    return p;
}

bool SafeFile::WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // One call may write only part: with 10 bytes left and 4 written, the next pass offers the
        // last 6.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SafeFile::SyncDir(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void SafeFile::BeforeReplace(const std::filesystem::path& file) {
    struct Hook {
        long killAt = 0;
        bool trace = false;
        long count = 0;
    };
    // The environment is read once, on the first call.
    static Hook hook = [] {
        Hook h;
        if (const char* v = std::getenv("MELLOW_KILL_AT_WRITE"); v && *v)
            h.killAt = std::strtol(v, nullptr, 10);
        if (const char* v = std::getenv("MELLOW_TRACE_WRITES"); v && *v == '1') h.trace = true;
        return h;
    }();
    ++hook.count;
    if (hook.trace) std::fprintf(stderr, "replace %ld %s\n", hook.count, file.filename().c_str());
    if (hook.killAt > 0 && hook.count == hook.killAt) ::_exit(86);
}

}  // namespace eng
