/*
 * Stores preferences in PlayerPrefs with the key names hashed and the values enciphered with
 * AES-256-GCM. A set turns the value into text, enciphers it and saves it under the hashed name; a
 * get reverses that and returns the caller's default when the value is absent, does not decipher
 * or does not parse. Both directions draw on Keys(), which derives the key pair on first use and
 * remembers success or failure for the process. Tests can switch to a second pair, and the record
 * of warnings already given belongs to the current engine.
 */
#include "engine/prefs/EncryptedPrefs.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <climits>
#include <memory>
#include <set>

#include "engine/core/Base64.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

#ifndef MELLOW_PREFS_PASSPHRASE
#error "MELLOW_PREFS_PASSPHRASE must be defined by the build"
#endif
#ifndef MELLOW_PREFS_SALT
#error "MELLOW_PREFS_SALT must be defined by the build"
#endif

namespace eng {

namespace {

// First byte of each blob; DecryptString rejects any other value, so a change of layout needs a
// new number.
constexpr unsigned char kVersion = 1;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// Part of the key derivation: another count gives other keys, and names and values stored before
// would no longer be found or deciphered.
constexpr int kIterations = 100000;

struct KeyMaterial {
    std::array<unsigned char, 32> cipher{};
    std::array<unsigned char, 32> names{};
    // At most one of the two flags is set. Neither means not derived yet; failed stops further
    // attempts, so the costly run and its error message are not repeated on every access.
    bool ready = false;
    bool failed = false;
    ~KeyMaterial() { Wipe(); }
    void Wipe() {
        OPENSSL_cleanse(cipher.data(), cipher.size());
        OPENSSL_cleanse(names.data(), names.size());
        ready = false;
        failed = false;
    }
};

// The keys are a function of the build settings (or of the test's): they stay for the process, since
// deriving them is the costly step and no engine can change them.
struct State {
    KeyMaterial build;  // from the build settings, derived once per run
    KeyMaterial test;   // from SetKeyForTesting, kept while its settings stay the same
    std::string testPassphrase, testSalt;
    bool testing = false;
};

State& state() {
    static State s;
    return s;
}

// Hashed names already reported as undecipherable, in the current engine.
struct Warned {
    std::set<std::string, std::less<>> names;
};
// Null when no engine is running, so callers must check it; GetDecrypted then warns each time.
std::set<std::string, std::less<>>* warned() {
    return Engine::Exists() ? &Engine::Get().Local<Warned>().names : nullptr;
}

// One PBKDF2 run (a single output block, so the cost is paid once) gives a master key; the cipher key and
// the key-name hashing key are separate HMACs of it.
const KeyMaterial& Keys() {
    State& s = state();
    KeyMaterial& keys = s.testing ? s.test : s.build;
    if (keys.ready || keys.failed) return keys;
    std::string_view pass = s.testing ? std::string_view(s.testPassphrase) : MELLOW_PREFS_PASSPHRASE;
    std::string_view salt = s.testing ? std::string_view(s.testSalt) : MELLOW_PREFS_SALT;
    std::array<unsigned char, 32> master{};
    // Derives one key from the master. Different labels give unrelated keys, so the one that
    // hashes names reveals nothing of the one that enciphers. The labels are part of the stored
    // format, as changing one changes its key.
    auto split = [&](std::string_view label, std::array<unsigned char, 32>& out) {
        unsigned int len = 0;
        return HMAC(EVP_sha256(), master.data(), int(master.size()),
                    reinterpret_cast<const unsigned char*>(label.data()), label.size(), out.data(), &len) &&
               len == out.size();
    };
    bool ok =
        PKCS5_PBKDF2_HMAC(pass.data(), static_cast<int>(pass.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kIterations, EVP_sha256(), static_cast<int>(master.size()), master.data()) == 1 &&
        split("mellowcrumb prefs cipher", keys.cipher) && split("mellowcrumb prefs names", keys.names);
    OPENSSL_cleanse(master.data(), master.size());
    if (!ok) {
        Debug::LogError("EncryptedPrefs: key derivation failed; enciphered values cannot be read or written");
        // A failure may come after keys.cipher was filled, so the pair is cleared. Wipe also
        // resets the flags, hence failed is set after it.
        keys.Wipe();
        keys.failed = true;
        return keys;
    }
    keys.ready = true;
    return keys;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

template <class Int>
std::optional<Int> ParseDecimal(const std::string& text) {
    Int v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one number in range: "12x" stops early and "3000000000" overflows an
    // int32_t, and both give nullopt.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

void Store(std::string_view key, const std::string& plain) {
    std::string stored = EncryptedPrefs::EncryptString(plain);
    // Enciphering comes before any change to the store, so a failure cannot lose the old value.
    if (stored.empty()) return;  // logged; the old value stays
    std::string name = EncryptedPrefs::HashKey(key);
    // A fresh value replaces the bad one, so a later failure under this name is reported again.
    if (auto* w = warned()) w->erase(name);
    PlayerPrefs::SetString(name, stored);
}

}  // namespace

std::string EncryptedPrefs::EncryptString(std::string_view plain) {
    const KeyMaterial& k = Keys();
    if (!k.ready) return {};
    // OpenSSL takes lengths as int; the limit keeps the cast below in range.
    if (plain.size() > size_t(INT_MAX) / 2) {
        Debug::LogError("EncryptedPrefs: text too long to encipher");
        return {};
    }
    // Layout: version, nonce, enciphered text, tag. GCM does not pad, so 5 bytes of text make 1 +
    // 12 + 5 + 16 = 34.
    std::string blob(1 + kNonceSize + plain.size() + kTagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(blob.data());
    out[0] = kVersion;
    unsigned char* nonce = out + 1;
    // GCM must not reuse a nonce under the same key, so each call draws a new one. Enciphering the
    // same text twice therefore gives different results.
    if (RAND_bytes(nonce, int(kNonceSize)) != 1) {
        Debug::LogError("EncryptedPrefs: the random source failed; nothing enciphered");
        return {};
    }
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0, fin = 0;
    unsigned char* body = nonce + kNonceSize;
    // The order matters: the nonce length is set before the nonce is passed, the version byte goes
    // in as associated data (null output) before the text, and the tag exists only after the final
    // call.
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k.cipher.data(), nonce) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, out, 1) == 1 &&  // the version byte is bound too
              EVP_EncryptUpdate(ctx.get(), body, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                                int(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx.get(), body + len, &fin) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, int(kTagSize), body + plain.size()) == 1;
    if (!ok) {
        Debug::LogError("EncryptedPrefs: enciphering failed");
        return {};
    }
    return Base64::Encode({out, blob.size()});
}

std::optional<std::string> EncryptedPrefs::DecryptString(std::string_view stored) {
    const KeyMaterial& k = Keys();
    if (!k.ready) return std::nullopt;
    auto blob = Base64::Decode(stored);
    // The smallest valid blob is 29 bytes, which holds an empty text. The check also keeps the
    // subtraction for bodySize from wrapping below zero.
    if (!blob || blob->size() < 1 + kNonceSize + kTagSize) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(blob->data());
    if (in[0] != kVersion) return std::nullopt;
    const unsigned char* nonce = in + 1;
    const unsigned char* body = nonce + kNonceSize;
    size_t bodySize = blob->size() - 1 - kNonceSize - kTagSize;
    std::array<unsigned char, kTagSize> tag{};
    std::copy(body + bodySize, body + bodySize + kTagSize, tag.begin());

    std::string plain(bodySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0, fin = 0;
    // Mirrors EncryptString, including the version byte as associated data. The tag is compared in
    // the final call, so the text in plain counts as genuine only once that succeeds.
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, int(kNonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, k.cipher.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, in, 1) == 1 &&
              EVP_DecryptUpdate(ctx.get(), out, &len, body, int(bodySize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, int(kTagSize), tag.data()) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), out + len, &fin) == 1;
    if (!ok) {
        // The update has already written text that failed the check, so it is cleared and not
        // returned.
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    return plain;
}

// The same key and settings give the same name, so a value can be looked up without storing its
// plain name. The 32-byte HMAC becomes 64 hex digits, or an empty string when the keys are
// unavailable.
std::string EncryptedPrefs::HashKey(std::string_view key) {
    const KeyMaterial& k = Keys();
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int macLen = 0;
    if (!k.ready ||
        !HMAC(EVP_sha256(), k.names.data(), int(k.names.size()),
              reinterpret_cast<const unsigned char*>(key.data()), key.size(), mac.data(), &macLen))
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(macLen * 2);
    for (unsigned int i = 0; i < macLen; ++i) {
        // High half first: byte 0xA7 becomes "a7".
        hex += kHex[mac[i] >> 4];
        hex += kHex[mac[i] & 15];
    }
    return hex;
}

std::string EncryptedPrefs::GetRawValue(std::string_view key) {
    return PlayerPrefs::GetString(HashKey(key));
}

// Looks only at the name: a value that does not decipher still counts as present here, while the
// getters return their default for it.
bool EncryptedPrefs::HasKey(std::string_view key) {
    return PlayerPrefs::HasKey(HashKey(key));
}

void EncryptedPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs::DeleteKey(HashKey(key));
}

// Absent and undecipherable both give nullopt, but only the second is logged, under the hashed
// name so that the plain key stays out of the log.
std::optional<std::string> EncryptedPrefs::GetDecrypted(std::string_view key) {
    std::string name = HashKey(key);
    if (name.empty() || !PlayerPrefs::HasKey(name)) return std::nullopt;
    auto plain = DecryptString(PlayerPrefs::GetString(name));
    if (!plain) {
        // Once per key and run: every get reads the store again.
        if (auto* w = warned(); !w || w->insert(name).second)
            Debug::LogWarning("EncryptedPrefs: the value under " + name +
                              " does not decipher; read as absent");
    }
    return plain;
}

// Stored as decimal text without its type, so GetInt64 can read it too. GetInt reads a value from
// SetInt64 only if it fits 32 bits.
void EncryptedPrefs::SetInt(std::string_view key, int32_t value) {
    Store(key, std::to_string(value));
}

void EncryptedPrefs::SetInt64(std::string_view key, int64_t value) {
    Store(key, std::to_string(value));
}

void EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

int32_t EncryptedPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    auto text = GetDecrypted(key);
    if (!text) return defaultValue;
    return ParseDecimal<int32_t>(*text).value_or(defaultValue);
}

int64_t EncryptedPrefs::GetInt64(std::string_view key, int64_t defaultValue) {
    auto text = GetDecrypted(key);
    if (!text) return defaultValue;
    return ParseDecimal<int64_t>(*text).value_or(defaultValue);
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto text = GetDecrypted(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

void EncryptedPrefs::SetKeyForTesting(std::string_view passphrase, std::string_view salt) {
    State& s = state();
    // Repeating the same settings keeps the derived test keys and spares another PBKDF2 run.
    if (s.testPassphrase != passphrase || s.testSalt != salt) {
        s.test.Wipe();
        s.testPassphrase = passphrase;
        s.testSalt = salt;
    }
    s.testing = true;
    // Under other keys the names and results differ, so earlier warnings no longer apply.
    if (auto* w = warned()) w->clear();
}

void EncryptedPrefs::ResetKeyForTesting() {
    State& s = state();
    // The test keys and their settings stay, so a later SetKeyForTesting with the same pair is
    // cheap. Values written during the test remain stored under their own hashed names.
    s.testing = false;
    if (auto* w = warned()) w->clear();
}

}  // namespace eng
