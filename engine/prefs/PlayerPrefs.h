#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The plain key-value store. Integers and texts under a key; a key holds one type at a time, and a get of
// the other type answers the default. With a file open, every change is written through at once by
// write-to-temp, fsync, rename, fsync of the folder, so a crash leaves either the old or the new file.
// Without one (the default, and in tests) the store lives in memory only. Changes that belong together go in
// one PrefsBatch, which turns them into a single write.
class PlayerPrefs {
  public:
    // Loads `file` (a missing file is an empty store) and writes every later change through to it. A file
    // that is torn, empty or not a JSON object is moved aside as <file>.bad-<UTC time>, one error is
    // logged, and the store starts empty; entries over kMaxValueBytes are dropped after a copy is kept.
    // A folder or file that exists but cannot be read (or a file over kMaxFileBytes) is refused: false,
    // openError() says why, nothing on disk is touched and the store stays empty and in memory.
    static bool OpenFile(const std::filesystem::path& file);
    static const std::string& openError();
    static constexpr uint64_t kMaxFileBytes = 64ull << 20;
    static constexpr size_t kMaxValueBytes = 1 << 20;
    // An empty store in memory; nothing is written.
    static void UseMemory();
    // Drops the store (unsaved changes cannot exist: every change is already written) and goes back to
    // an empty in-memory store.
    static void Close();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Keeps a copy of the file as <file>.bad-<UTC time> (logged), for a value the game found it cannot read.
    // The copy's path; nullopt when the store is in memory or the copy failed (logged).
    static std::optional<std::filesystem::path> KeepCopy();
    // Writes the store again if an earlier write failed; otherwise there is nothing to do.
    static void Save();

    // The file being written through to; empty when the store is in memory.
    static const std::filesystem::path& filePath();
    // False while the last write to the file failed (the error was logged; the old file is intact).
    static bool saved();

    // Test hook: while on, a write stops after the temporary file is written and synced, as a crash
    // before the rename would.
    static void set_crashBeforeRenameForTesting(bool on);

  private:
    friend class PrefsBatch;
    static void BeginBatch();
    // Closes one level; the outermost writes what changed. Answers saved().
    static bool EndBatch();
    static bool batchOpen();
    static void WriteThrough();
};

}  // namespace eng
