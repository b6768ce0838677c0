/*
 * Keeps integers and texts in a map that belongs to the current engine and mirrors that map to one
 * JSON file. Opening reads the file into a separate store and takes its values over at the end, so
 * a refused file leaves the store empty and in memory. Setters and deletions change the map first
 * and then call WriteThrough, which marks an open batch, does nothing without a file, or replaces
 * the whole file. A failed write clears `saved`, and that flag makes a later Save or a repeated
 * set try again.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SafeFile.h"

namespace eng {

namespace {

using Value = std::variant<int32_t, std::string>;

struct Store {
    // The transparent comparison lets the getters look up a string_view without building a
    // std::string.
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path file;  // empty: memory only
    bool saved = true;
    bool crashBeforeRename = false;
    std::string openError;
    int batchDepth = 0;
    bool batchChanged = false;  // a change was held back by an open batch
};

// The current engine's store: a new engine starts with an empty one in memory.
Store& store() {
    return Engine::Get().Local<Store>();
}

std::string ErrnoText(int err) {
    return std::strerror(err);
}

std::string Serialize(const Store& s) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        // The variant's type picks the JSON kind, number or string, which is how Parse gets the
        // type back.
        if (const auto* i = std::get_if<int32_t>(&value))
            j[key] = *i;
        else
            j[key] = std::get<std::string>(value);
    }
    // Texts are stored as given; bytes that are not UTF-8 must not stop a save.
    return j.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Reads the entries we know; false when the text is not a JSON object at all.
bool Parse(const std::string& text, Store& s, std::vector<std::string>& dropped) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        // is_number_integer is also true for unsigned numbers, so this test comes first.
        // 3000000000 arrives here, exceeds 2147483647 and falls through to the dropped list, while
        // -5 takes the signed branch below.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u <= static_cast<uint64_t>(INT32_MAX)) {
                s.values[it.key()] = static_cast<int32_t>(u);
                continue;
            }
        } else if (v.is_number_integer()) {
            auto i = v.get<int64_t>();
            if (i >= INT32_MIN && i <= INT32_MAX) {
                s.values[it.key()] = static_cast<int32_t>(i);
                continue;
            }
        } else if (v.is_string() && v.get_ref<const std::string&>().size() <= PlayerPrefs::kMaxValueBytes) {
            s.values[it.key()] = v.get<std::string>();
            continue;
        }
        // Reached by floats, booleans, null, nested values, integers outside 32 bits and texts
        // longer than 1048576 bytes. OpenFile uses the list to decide that a copy must be kept.
        dropped.push_back(it.key());
    }
    return true;
}

}  // namespace

namespace {

enum class ReadResult { Ok, Missing, Failed };

// The whole file, telling a file that is not there from one that cannot be read.
ReadResult ReadWhole(const std::filesystem::path& file, std::string& text, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = ErrnoText(errno);
        return ReadResult::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        return ReadResult::Failed;
    }
    // Tested before reading, so an oversized file costs no memory; exactly 67108864 bytes still
    // passes.
    if (static_cast<uint64_t>(st.st_size) > PlayerPrefs::kMaxFileBytes) {
        error = "it is " + std::to_string(st.st_size) + " bytes, over the limit of " +
                std::to_string(PlayerPrefs::kMaxFileBytes);
        ::close(fd);
        return ReadResult::Failed;
    }
    text.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = ErrnoText(errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

}  // namespace

bool PlayerPrefs::OpenFile(const std::filesystem::path& file) {
    Store& s = store();
    // The old values are dropped before anything can fail, and s.file is set again only on the
    // paths that return true. While it is empty, WriteThrough cannot touch a file that was
    // refused.
    s.values.clear();
    s.file.clear();
    s.saved = true;
    s.openError.clear();
    auto refuse = [&](const std::string& why) {
        s.openError = "PlayerPrefs: " + why + "; nothing was changed";
        Debug::LogError(s.openError);
        return false;
    };

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return refuse("cannot create " + file.parent_path().string() + ": " + ec.message());
    // A temporary file left by a crash never replaced the real one; it is dropped.
    std::filesystem::remove(file.string() + ".tmp", ec);

    std::string text, error;
    switch (ReadWhole(file, text, error)) {
        case ReadResult::Missing:
            // No file is created yet; the first change writes it.
            s.file = file;
            return true;
        case ReadResult::Failed:
            return refuse("cannot read " + file.string() + ": " + error);
        case ReadResult::Ok:
            break;
    }
    std::vector<std::string> dropped;
    Store loaded;
    // Empty text counts as unparsed, so a zero-length file is set aside below rather than read as
    // an empty store.
    bool parsed = !text.empty() && Parse(text, loaded, dropped);

    if (parsed && dropped.empty()) {
        s.values = std::move(loaded.values);
        s.file = file;
        return true;
    }

    std::filesystem::path bad = SafeFile::FreeBadName(file);
    if (!parsed) {
        // Nothing of it can be used: set it aside whole and start empty.
        std::filesystem::rename(file, bad, ec);
        if (ec)
            return refuse(file.string() + " is not a valid preference file and cannot be moved aside (" +
                          ec.message() + ")");
        SafeFile::SyncDir(file.parent_path());
        Debug::LogError("PlayerPrefs: " + file.string() + " is " +
                        (text.empty() ? "empty" : "not valid JSON") + "; moved to " + bad.string() +
                        ", starting with empty preferences");
        s.file = file;
        return true;
    }

    // Readable, but with entries of a kind this store never writes: keep a copy, use the rest.
    std::filesystem::copy_file(file, bad, ec);
    if (ec)
        return refuse(file.string() + " has unusable entries and cannot be copied aside (" + ec.message() +
                      ")");
    std::string names;
    for (const auto& k : dropped)
        names += (names.empty() ? "" : ", ") + k.substr(0, 80);
    Debug::LogError("PlayerPrefs: " + file.string() +
                    " has entries that are neither integer nor text or are over " +
                    std::to_string(kMaxValueBytes) + " bytes (" + names + "); copied to " + bad.string() +
                    ", those entries dropped");
    s.values = std::move(loaded.values);
    s.file = file;
    return true;
}

const std::string& PlayerPrefs::openError() {
    return store().openError;
}

void PlayerPrefs::UseMemory() {
    Store& s = store();
    s.values.clear();
    s.file.clear();
    s.saved = true;
}

void PlayerPrefs::Close() {
    UseMemory();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const Store& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    const auto* i = std::get_if<int32_t>(&it->second);
    return i ? *i : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store& s = store();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        // An equal value is skipped only while the store is saved. After a failed write the same
        // set goes on to WriteThrough and so retries the save.
        if (const auto* i = std::get_if<int32_t>(&it->second); i && *i == value && s.saved) return;
        it->second = value;
    } else {
        s.values.emplace(std::string(key), value);
    }
    WriteThrough();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Store& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(defaultValue);
    const auto* t = std::get_if<std::string>(&it->second);
    return t ? *t : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store& s = store();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        if (const auto* t = std::get_if<std::string>(&it->second); t && *t == value && s.saved) return;
        it->second = std::string(value);
    } else {
        s.values.emplace(std::string(key), std::string(value));
    }
    WriteThrough();
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return store().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = store();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    WriteThrough();
}

void PlayerPrefs::DeleteAll() {
    store().values.clear();
    WriteThrough();
}

std::optional<std::filesystem::path> PlayerPrefs::KeepCopy() {
    const Store& s = store();
    if (s.file.empty()) return std::nullopt;
    std::filesystem::path copy = SafeFile::FreeBadName(s.file);
    std::error_code ec;
    // This copies the file on disk, not the map, so changes held back by an open batch are not in
    // it.
    std::filesystem::copy_file(s.file, copy, ec);
    if (ec) {
        Debug::LogError("PlayerPrefs: cannot copy " + s.file.string() + " to " + copy.string() + ": " +
                        ec.message());
        return std::nullopt;
    }
    SafeFile::SyncDir(s.file.parent_path());
    return copy;
}

void PlayerPrefs::Save() {
    // Inside a batch this merely marks the batch as changed, and the write waits for its end.
    if (!store().saved) WriteThrough();
}

const std::filesystem::path& PlayerPrefs::filePath() {
    return store().file;
}

bool PlayerPrefs::saved() {
    return store().saved;
}

void PlayerPrefs::set_crashBeforeRenameForTesting(bool on) {
    store().crashBeforeRename = on;
}

void PlayerPrefs::BeginBatch() {
    ++store().batchDepth;
}

// With two nested batches the depth goes 2, 1, 0: the inner end answers true without writing, and
// the outer end writes once if a change was held back. An end without an open batch leaves the
// depth at zero.
bool PlayerPrefs::EndBatch() {
    Store& s = store();
    if (s.batchDepth == 0) return s.saved;
    if (--s.batchDepth > 0) return true;
    if (s.batchChanged) {
        // The depth is already zero here, so WriteThrough goes on to the file instead of setting
        // the flag again.
        s.batchChanged = false;
        WriteThrough();
    }
    return s.saved;
}

bool PlayerPrefs::batchOpen() {
    return store().batchDepth > 0;
}

void PlayerPrefs::WriteThrough() {
    Store& s = store();
    if (s.batchDepth > 0) {
        s.batchChanged = true;
        return;
    }
    if (s.file.empty()) return;
    const std::filesystem::path& file = s.file;
    // The temporary file sits in the same folder, because rename can replace a file atomically
    // only within one file system.
    const std::string tmp = file.string() + ".tmp";
    const std::string text = Serialize(s);

    auto fail = [&](const std::string& what, int err) {
        // One line per run of failures: a full disk must not flood the log.
        if (s.saved)
            Debug::LogError("PlayerPrefs: cannot save " + file.string() + " (" + what + ": " +
                            ErrnoText(err) + "); the last saved file is kept");
        s.saved = false;
    };

    // O_TRUNC discards leftovers of an earlier attempt, and 0600 keeps a newly created file
    // readable by its owner alone.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("open " + tmp, errno);
    // The data must be on disk before the rename; otherwise a power loss could leave the real name
    // on an empty or partial file.
    if (!SafeFile::WriteAll(fd, text) || ::fsync(fd) != 0) {
        // close and unlink may overwrite errno, so it is kept first.
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("write " + tmp, err);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("close " + tmp, err);
    }
    // The temporary file stays behind and `saved` keeps its value; the next OpenFile of this path
    // removes the leftover.
    if (s.crashBeforeRename) return;
    SafeFile::BeforeReplace(file);
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("rename", err);
    }
    // The rename itself is durable only once the folder is synced, so `saved` must not become true
    // before that.
    if (!SafeFile::SyncDir(file.parent_path())) return fail("sync folder", errno);
    // This also ends a run of failures, so the next one is logged again.
    s.saved = true;
}

}  // namespace eng
