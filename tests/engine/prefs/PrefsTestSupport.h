/*
 * Gives the prefs tests a scratch folder, a recorder for log lines and small helpers for whole
 * files. The two classes do their cleanup in the destructor, so an assertion that leaves a test
 * early still removes the folder and the log sink.
 */
#pragma once
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace prefs_test {

// A fresh folder per test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        static std::atomic<int> n{0};
        // The process id keeps parallel test programs apart and the counter keeps folders within
        // one program apart.
        path_ = std::filesystem::temp_directory_path() /
                ("mellow-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        // A process id can come round again, so leftovers of a run that was killed are cleared
        // first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code the removal does not throw on a file system error, which in a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Every log line the current engine writes while it lives.
class LogCapture {
  public:
    LogCapture() {
        // The sink holds this object's address, so the object must stay where it was built until
        // the destructor removes the sink.
        id_ = eng::Debug::AddSink([this](eng::LogLevel level, const std::string& line) {
            lines.push_back({level, line});
        });
    }
    ~LogCapture() { eng::Debug::RemoveSink(id_); }
    int Count(eng::LogLevel level) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.first == level;
        return n;
    }
    bool Contains(const std::string& text) const {
        for (const auto& l : lines)
            if (l.second.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<eng::LogLevel, std::string>> lines;

  private:
    int id_;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                            const std::string& prefix) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
}

}  // namespace prefs_test
