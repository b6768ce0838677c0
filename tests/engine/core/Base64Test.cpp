/*
 * Checks Base64 encoding and decoding against fixed pairs, and that malformed text decodes to no
 * value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Base64.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, RoundTripsEveryPaddingLength) {
    // The last case holds a zero byte, so its length is passed explicitly; its bits also reach the
    // "/" character.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(eng::Base64::Encode(Bytes(plain)), coded);
        EXPECT_EQ(eng::Base64::Decode(coded), Bytes(plain)) << coded;
    }
}

TEST(Base64, SkipsWhitespaceAndRefusesAnythingElseOffTheAlphabet) {
    EXPECT_EQ(eng::Base64::Decode("Zm9v\nYg==\n"), Bytes("foob"));
    // Covers a length that is not a multiple of four, foreign characters, too much padding, and
    // data after padding.
    for (const char* bad : {"Zm9", "Zm9v!", "Zm-v", "Z===", "Zg==Zm9v", "Zm=v", "Zg=a"})
        EXPECT_EQ(eng::Base64::Decode(bad), std::nullopt) << bad;
}

}  // namespace
