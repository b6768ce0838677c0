#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Values enciphered into PlayerPrefs. Each value is AES-256-GCM with a fresh random nonce, stored as the
// Base64 of version byte, nonce, ciphertext and tag, under the hex HMAC-SHA256 of its key name. The keys
// come from PBKDF2-HMAC-SHA256 of the build's pass phrase and salt, derived once per run. A stored text
// that does not decipher (damaged, or written with other key material) reads as absent.
class EncryptedPrefs {
  public:
    // Numbers are kept as decimal text.
    static void SetInt(std::string_view key, int32_t value);
    static void SetInt64(std::string_view key, int64_t value);
    static void SetString(std::string_view key, std::string_view value);
    // The default when absent, undecipherable, or not a decimal integer of that width.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static int64_t GetInt64(std::string_view key, int64_t defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // The deciphered text, or nullopt when absent or undecipherable.
    static std::optional<std::string> GetDecrypted(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // The name under which PlayerPrefs keeps the value of `key` (64 lowercase hex digits).
    static std::string HashKey(std::string_view key);
    // The stored (enciphered) text of `key`, "" when absent.
    static std::string GetRawValue(std::string_view key);

    // The cipher itself; also used for the data tables. EncryptString answers "" only if the system's
    // random source fails (logged).
    static std::string EncryptString(std::string_view plain);
    static std::optional<std::string> DecryptString(std::string_view stored);

    // Tests: use key material derived from other settings, or go back to the build's.
    static void SetKeyForTesting(std::string_view passphrase, std::string_view salt);
    static void ResetKeyForTesting();
};

}  // namespace eng
