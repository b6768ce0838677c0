/*
 * Checks that table files survive enciphering and deciphering byte for byte, that bad input is
 * refused with a message, and that the tables in the assets folder match their sources. Enciphered
 * text is also read through EncryptedPrefs::DecryptString, which ties the file format to the one
 * the prefs use.
 */
#include "engine/prefs/TableCipher.h"

#include <gtest/gtest.h>

#include "engine/prefs/EncryptedPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using eng::EncryptedPrefs;
using eng::TableCipher;
using namespace prefs_test;

namespace {

TEST(TableCipherTest, TableRoundTripsByteForByte) {
    TempDir dir;
    // Line breaks, spacing and non-ASCII text are part of the comparison, so parsing the table and
    // writing it out afresh would fail even if the data were equal.
    const std::string table =
        "[\n  {\"key\": \"Data_Loading\", \"KOR\": \"\xeb\xa1\x9c\xeb\x94\xa9\", \"n\": 3}\n]\n";
    WriteAll(dir / "t.json", table);
    std::string error;
    // The folder "out" does not exist yet; EncipherFile has to create it.
    ASSERT_TRUE(TableCipher::EncipherFile(dir / "t.json", dir / "out/t.txt", error)) << error;
    std::string stored = ReadAll(dir / "out/t.txt");
    EXPECT_EQ(stored.find("Data_Loading"), std::string::npos);
    EXPECT_EQ(EncryptedPrefs::DecryptString(stored), table);

    ASSERT_TRUE(TableCipher::DecipherFile(dir / "out/t.txt", dir / "back.json", error)) << error;
    EXPECT_EQ(ReadAll(dir / "back.json"), table);
}

TEST(TableCipherTest, BadInputFailsNamingTheFileAndWritesNothing) {
    TempDir dir;
    // The object is never closed, so EncipherFile has to check the JSON before it writes. In the
    // next file "[]" is valid JSON but not enciphered text, so deciphering must refuse it.
    WriteAll(dir / "broken.json", "[{\"key\": 1,]");
    WriteAll(dir / "plain.txt", "[]");
    struct Case {
        bool encipher;
        std::string in;
    } cases[] = {{true, "broken.json"}, {true, "missing.json"}, {false, "plain.txt"}, {false, "missing.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        std::string error;
        auto in = dir / c.in;
        bool ok = c.encipher ? TableCipher::EncipherFile(in, dir / "out", error)
                             : TableCipher::DecipherFile(in, dir / "out", error);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(in.string()), std::string::npos) << error;
        // Holds for each pass because no case may create "out"; one stray write would fail the
        // later cases too.
        EXPECT_FALSE(std::filesystem::exists(dir / "out"));
    }
}

// What the build step wrote into the assets folder deciphers back to the source tables.
TEST(TableCipherTest, BuiltTablesDecipherToTheirSources) {
    EncryptedPrefs::ResetKeyForTesting();
    std::filesystem::path sources = std::filesystem::path(MELLOW_SOURCE_DIR) / "assets/tables";
    if (!std::filesystem::exists(sources)) GTEST_SKIP() << "no tables in this tree";
    for (const auto& e : std::filesystem::directory_iterator(sources)) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        // A source such as a.json is expected as JsonData/a.txt: same stem, other extension.
        auto built =
            std::filesystem::path(MELLOW_ASSET_DIR) / "JsonData" / (e.path().stem().string() + ".txt");
        ASSERT_TRUE(std::filesystem::exists(built));
        EXPECT_EQ(EncryptedPrefs::DecryptString(ReadAll(built)), ReadAll(e.path()));
    }
}

}  // namespace
