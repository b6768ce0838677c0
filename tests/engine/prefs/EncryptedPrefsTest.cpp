/*
 * Writes values through EncryptedPrefs and checks both what comes back and what lies beneath in
 * PlayerPrefs. A value is turned into text, enciphered and stored under a hash of its name;
 * reading reverses this, and anything that cannot be deciphered or parsed gives the caller's
 * default. Several tests put damaged or foreign text directly into PlayerPrefs to reach those
 * failure paths. The key and the store are static state, so the fixture sets them up before each
 * test and puts them back afterwards.
 */
#include "engine/prefs/EncryptedPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using eng::EncryptedPrefs;
using eng::LogLevel;
using eng::PlayerPrefs;
using namespace prefs_test;

namespace {

// The log test searches for these two strings, so they must stay text that no ordinary log line
// would contain.
constexpr const char* kPass = "test-pass-phrase-7f3a";
constexpr const char* kSalt = "test-salt-91c2";

class EncryptedPrefsTest : public ::testing::Test {
  protected:
    // As a member it is built before SetUp and outlives TearDown, both of which use the store.
    eng::Engine engine{eng::EngineConfig{}};  // the store and the log are an engine's
    void SetUp() override {
        // Keeps the values in memory, so a test run neither reads nor changes stored preferences.
        PlayerPrefs::UseMemory();
        EncryptedPrefs::SetKeyForTesting(kPass, kSalt);
    }
    void TearDown() override {
        EncryptedPrefs::ResetKeyForTesting();
        PlayerPrefs::Close();
    }
};

TEST_F(EncryptedPrefsTest, TypedValuesRoundTripEnciphered) {
    EncryptedPrefs::SetInt("UserLevel", -5);
    EncryptedPrefs::SetInt64("Coin", std::numeric_limits<int64_t>::min());
    EncryptedPrefs::SetInt64("JellyBean", std::numeric_limits<int64_t>::max());
    EncryptedPrefs::SetString("Language", "KOR \xed\x95\x9c\xea\xb8\x80");
    EncryptedPrefs::SetString("MyID", "");

    EXPECT_EQ(EncryptedPrefs::GetInt("UserLevel", 1), -5);
    EXPECT_EQ(EncryptedPrefs::GetInt64("Coin"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(EncryptedPrefs::GetInt64("JellyBean"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(EncryptedPrefs::GetString("Language"), "KOR \xed\x95\x9c\xea\xb8\x80");
    EXPECT_TRUE(EncryptedPrefs::HasKey("MyID"));
    // The default differs from the stored value, which shows that an empty string counts as
    // present and not as missing.
    EXPECT_EQ(EncryptedPrefs::GetString("MyID", "absent"), "");
    // Numbers are held as decimal text, which is why the next test can feed the number getters
    // through SetString.
    EXPECT_EQ(EncryptedPrefs::GetDecrypted("UserLevel"), "-5");

    // Stored under the hashed name only, as Base64 that does not show the value.
    std::string name = EncryptedPrefs::HashKey("Language");
    // 64 hex digits, which is a 256-bit hash.
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The plain name must not appear as a key either, since it would show what is stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
    std::string raw = PlayerPrefs::GetString(name);
    EXPECT_EQ(raw, EncryptedPrefs::GetRawValue("Language"));
    EXPECT_EQ(raw.find("KOR"), std::string::npos);
    EXPECT_EQ(raw.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    // A fresh nonce per value: the same text never enciphers the same way twice.
    std::string a = EncryptedPrefs::EncryptString("42"), b = EncryptedPrefs::EncryptString("42");
    EXPECT_NE(a, b);
    EXPECT_EQ(EncryptedPrefs::DecryptString(a), "42");
    EXPECT_EQ(EncryptedPrefs::DecryptString(b), "42");

    EncryptedPrefs::DeleteKey("Language");
    EXPECT_FALSE(EncryptedPrefs::HasKey("Language"));
    EXPECT_FALSE(PlayerPrefs::HasKey(name));
}

// The text must be a number from its first character to its last and fit the width asked for.
// Leading spaces, a plus sign and trailing letters are all refused, and a number too large is not
// clipped. 2147483648 is one above the 32-bit maximum, so GetInt gives its default of 1 while
// GetInt64 reads it.
TEST_F(EncryptedPrefsTest, TextThatIsNotANumberOfTheWidthReadsAsTheDefault) {
    struct Case {
        const char* text;
        int32_t asInt;
        int64_t asInt64;
    } cases[] = {
        {"abc", 1, 0},
        {"", 1, 0},
        {"12x", 1, 0},
        {" 12", 1, 0},
        {"+3", 1, 0},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 1, 2147483648LL},
        {"-40", -40, -40},
        {"99999999999999999999", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EncryptedPrefs::SetString("UserLevel", c.text);
        EXPECT_EQ(EncryptedPrefs::GetInt("UserLevel", 1), c.asInt);
        EXPECT_EQ(EncryptedPrefs::GetInt64("UserLevel", 0), c.asInt64);
    }
    EXPECT_EQ(EncryptedPrefs::GetInt("never set", 1), 1);
}

TEST_F(EncryptedPrefsTest, ValueWrittenWithOtherKeyMaterialReadsAsAbsent) {
    // Only the enciphering is done with the other key. The fixture's key is back before anything
    // is read, so the value is well formed but does not belong to this key.
    EncryptedPrefs::SetKeyForTesting("another build's phrase", "another salt");
    std::string foreign = EncryptedPrefs::EncryptString("123");
    EncryptedPrefs::SetKeyForTesting(kPass, kSalt);

    // As a restore from another build would: the stored text put back under our hashed name.
    LogCapture log;
    std::string name = EncryptedPrefs::HashKey("Coin");
    PlayerPrefs::SetString(name, foreign);
    // The direct call knows no key name and adds no warning, so the single warning counted below
    // comes from the three reads of "Coin".
    EXPECT_FALSE(EncryptedPrefs::DecryptString(foreign));
    EXPECT_EQ(EncryptedPrefs::GetInt64("Coin", 0), 0);
    EXPECT_EQ(EncryptedPrefs::GetString("Coin", "none"), "none");
    EXPECT_FALSE(EncryptedPrefs::GetDecrypted("Coin"));

    ASSERT_EQ(log.Count(LogLevel::Warning), 1);  // once, however often it is read
    EXPECT_TRUE(log.Contains(name));

    // Setting it again heals the key.
    EncryptedPrefs::SetInt64("Coin", 4);
    EXPECT_EQ(EncryptedPrefs::GetInt64("Coin"), 4);
}

TEST_F(EncryptedPrefsTest, TamperedTextReadsAsAbsent) {
    std::string good = EncryptedPrefs::EncryptString("{\"coin\":100}");
    ASSERT_TRUE(EncryptedPrefs::DecryptString(good));
    // Always changes the character, as an 'A' becomes 'B' and anything else becomes 'A', and the
    // result stays within the Base64 alphabet. The damage therefore has to be noticed in the
    // deciphering, not in the decoding.
    auto flip = [&](size_t at) {
        std::string t = good;
        t[at] = t[at] == 'A' ? 'B' : 'A';
        return t;
    };
    const std::string cases[] = {
        flip(0),                          // version byte
        flip(4),                          // nonce
        flip(good.size() / 2 + 8),        // ciphertext
        flip(good.size() - 4),            // tag
        good.substr(0, good.size() - 4),  // cut short
        good.substr(0, 20),
        "not base64 !!",
        "",
        "{\"coin\":100}",  // plain text where a stored text belongs
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(EncryptedPrefs::DecryptString(t));
    }

    // Starts after the loop, so only the warning from the keyed read is counted.
    LogCapture log;
    // Uses the case with altered ciphertext, which has the right form and length but fails when
    // deciphered.
    PlayerPrefs::SetString(EncryptedPrefs::HashKey("UserReward"), cases[2]);
    EXPECT_EQ(EncryptedPrefs::GetString("UserReward"), "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(EncryptedPrefs::HashKey("UserReward")));
}

TEST_F(EncryptedPrefsTest, KeyMaterialNeverReachesTheLog) {
    LogCapture log;
    EncryptedPrefs::SetString("Event", "x");
    PlayerPrefs::SetString(EncryptedPrefs::HashKey("Event"), "garbage");
    (void)EncryptedPrefs::GetString("Event");
    EncryptedPrefs::SetKeyForTesting("wrong", "wrong-salt");
    PlayerPrefs::SetString(EncryptedPrefs::HashKey("Event"), EncryptedPrefs::EncryptString("x"));
    EncryptedPrefs::SetKeyForTesting(kPass, kSalt);
    PlayerPrefs::SetString(EncryptedPrefs::HashKey("Event"), "AQ" + std::string(60, 'A'));
    (void)EncryptedPrefs::GetString("Event");
    // Without this check the loop would pass on an empty log and prove nothing.
    ASSERT_FALSE(log.lines.empty());
    for (const auto& [level, line] : log.lines) {
        EXPECT_EQ(line.find(kPass), std::string::npos) << line;
        EXPECT_EQ(line.find(kSalt), std::string::npos) << line;
        EXPECT_EQ(line.find("wrong-salt"), std::string::npos) << line;
    }
}

}  // namespace
