#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Whole files through the EncryptedPrefs cipher: the build enciphers the data tables with it, and a
// developer deciphers a shipped table to read it. Output is written to a temporary file and renamed, so a
// failed run never leaves a half-written table.
class TableCipher {
  public:
    // The input must be valid JSON. On failure `error` says what went wrong and names the input.
    static bool EncipherFile(const std::filesystem::path& in, const std::filesystem::path& out,
                             std::string& error);
    static bool DecipherFile(const std::filesystem::path& in, const std::filesystem::path& out,
                             std::string& error);
};

}  // namespace eng
