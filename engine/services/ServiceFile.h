#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The files of the local service back ends: whole-file JSON, written by temp, fsync, rename so that a crash
// never leaves a torn file.
class ServiceFile {
  public:
    // nullopt when the file does not exist. A file that cannot be read or is not JSON is moved aside as
    // <file>.bad-<UTC time>, one error names it, and the answer is nullopt: that service starts empty.
    static std::optional<nlohmann::json> Load(const std::filesystem::path& file);
    // For a file that parsed but does not have the shape its service expects.
    static void SetAside(const std::filesystem::path& file, const std::string& why);
    // Creates the folder when needed. False (with an error logged) when the write failed; the old file is
    // then untouched.
    static bool Save(const std::filesystem::path& file, const nlohmann::json& content);
    static bool Remove(const std::filesystem::path& file);
};

}  // namespace eng
