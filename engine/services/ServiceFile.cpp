/*
 * Loads, replaces and removes the JSON files of the services, reporting failures through the log
 * and the return value. A file that cannot be used is renamed, not deleted, and the caller starts
 * empty. Save writes a temporary file and renames it over the old one, so a failed write leaves
 * the old content in place.
 */
#include "engine/services/ServiceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/SafeFile.h"

namespace eng {

void ServiceFile::SetAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path bad = SafeFile::FreeBadName(file);
    std::error_code ec;
    std::filesystem::rename(file, bad, ec);
    if (ec)
        Debug::LogError("Services: " + file.string() + " " + why + "; it could not be moved aside (" +
                        ec.message() + "), starting empty");
    else
        Debug::LogError("Services: " + file.string() + " " + why + "; kept as " + bad.filename().string() +
                        ", starting empty");
}

std::optional<nlohmann::json> ServiceFile::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // A file that does not exist yet is no error and is not logged.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetAside(file, "cannot be read");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    in.close();
    // With exceptions off, bad text gives a discarded value. Valid JSON such as [1,2] is refused
    // too, because the result must be an object.
    nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        SetAside(file, "is not a JSON object");
        return std::nullopt;
    }
    return j;
}

bool ServiceFile::Save(const std::filesystem::path& file, const nlohmann::json& content) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Invalid UTF-8 is replaced; the default handler would throw.
    std::string text = content.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::filesystem::path tmp = file.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Debug::LogError("Services: cannot write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = SafeFile::WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept at once, since close may change errno before the message is built.
    int err = errno;
    ::close(fd);
    if (ok) SafeFile::BeforeReplace();
    if (!ok || ::rename(tmp.c_str(), file.c_str()) != 0) {
        if (ok) err = errno;
        Debug::LogError("Services: cannot write " + file.string() + ": " + std::strerror(err));
        ::unlink(tmp.c_str());
        return false;
    }
    SafeFile::SyncDir(file.parent_path());
    return true;
}

bool ServiceFile::Remove(const std::filesystem::path& file) {
    std::error_code ec;
    // A file already missing sets no error, so removing it answers true.
    std::filesystem::remove(file, ec);
    if (ec) {
        Debug::LogError("Services: cannot delete " + file.string() + ": " + ec.message());
        return false;
    }
    SafeFile::SyncDir(file.parent_path());
    return true;
}

}  // namespace eng
