/*
 * Checks five small helpers by calling them directly and comparing what they return. The CSV
 * parser runs through a table in which each entry pairs an input string with the exact rows
 * expected. The reflection test needs a live engine, because registrations last only as long as
 * the engine they were made under. The XML property test writes through one store object, then
 * reads through a second one on the same path, so it covers the file and not just memory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "util/MCSVReader.h"
#include "util/MUtilNumber.h"
#include "util/MUtilReflect.h"
#include "util/MUtilString.h"
#include "util/MXMLProperty.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The name becomes the suffix of the generated test, so it must be unique in the table and made of
// letters, digits or underscores.
struct CsvCase {
    const char* name;
    std::string input;
    Rows rows;
};

class CsvTest : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvTest, Parses) {
    EXPECT_EQ(M::MCSVReader::Parse(GetParam().input).resultData, GetParam().rows);
}

// A carriage return ends a row with or without a line feed after it, while a line feed alone is
// ordinary field text: "a,b\nc,d" gives one row whose middle field is "b\nc". Empty fields survive
// inside a row but not at the end of the input.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTest,
    testing::Values(CsvCase{"TwoRows", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                    CsvCase{"TrailingLineEnd", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                    CsvCase{"QuotedComma", "\"x,y\",z", {{"x,y", "z"}}},
                    CsvCase{"DoubledQuote", "\"a\"\"b\",c", {{"a\"b", "c"}}},
                    CsvCase{"QuotedFieldEndsRow", "\"q\"\r\nr", {{"q"}, {"r"}}},
                    CsvCase{"QuotedCrLfKept", "\"a\r\nb\",c", {{"a\r\nb", "c"}}},
                    CsvCase{"LfOnlyIsOneRow", "a,b\nc,d", {{"a", "b\nc", "d"}}},
                    CsvCase{"LoneCrKeepsNextCharacter", "a\rb,c", {{"a"}, {"b", "c"}}},
                    CsvCase{"LoneCrAfterQuoteKeepsNextCharacter", "\"a\"\rb", {{"a"}, {"b"}}},
                    CsvCase{"EmptyFieldsInside", "a,,b", {{"a", "", "b"}}},
                    CsvCase{"EmptyLastFieldDropped", "a,", {{"a"}}}, CsvCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MUtilNumber, FloatsEqualIsStrict) {
    // The difference must be strictly below the tolerance, so equal values fail when it is 0.
    EXPECT_FALSE(M::MUtilNumber::FloatsEqual(1.f, 1.f, 0.f));
    EXPECT_TRUE(M::MUtilNumber::FloatsEqual(1.f, 1.05f, 0.1f));
    EXPECT_FALSE(M::MUtilNumber::FloatsEqual(1.f, 1.2f, 0.1f));
}

TEST(MUtilString, ClearGivesStorageBack) {
    std::string s(1000, 'x');
    M::MUtilString::Clear(s);
    EXPECT_TRUE(s.empty());
    // Emptiness alone would not show this, since a string may keep its buffer when cleared.
    EXPECT_LT(s.capacity(), 1000u);
}

struct Greeter {
    std::string name;
};

TEST(MUtilReflect, CallsARegisteredMethodByNameInItsEngineOnly) {
    Greeter g{"mellow"};
    {
        eng::Engine engine{eng::EngineConfig{}};
        M::MUtilReflect::RegisterMethod<Greeter>("Hello", [](Greeter& g, const std::vector<std::any>& args) {
            return std::any(g.name + std::any_cast<std::string>(args.at(0)));
        });
        auto result = M::MUtilReflect::InvokeMethodWithReflection(g, "Hello", {std::string("!")});
        EXPECT_EQ(std::any_cast<std::string>(result), "mellow!");
        EXPECT_FALSE(M::MUtilReflect::InvokeMethodWithReflection(g, "Missing").has_value());
    }
    // The first engine is already destroyed here, so "Hello" is unknown again and the call returns
    // an empty value.
    eng::Engine next{eng::EngineConfig{}};
    EXPECT_FALSE(M::MUtilReflect::InvokeMethodWithReflection(g, "Hello", {std::string("!")}).has_value());
}

TEST(MXMLProperty, StoresDefaultsAndReadsBack) {
    auto file = std::filesystem::temp_directory_path() / ("mxml-" + std::to_string(::getpid()) + ".xml");
    std::filesystem::remove(file);
    {
        M::MXMLProperty store(file);
        EXPECT_EQ(store.GetString("volume", std::nullopt), std::nullopt);
        // Asking with a default also stores it, which is why "7" comes back from the reopened file
        // below.
        EXPECT_EQ(store.GetString("volume", "7"), "7");
        store.setProperty("name", "a<b&c", true);
        store.setProperty("", "x", true);
        store.setProperty("none", std::nullopt, true);
    }
    M::MXMLProperty again(file);
    EXPECT_EQ(again.GetString("volume", std::nullopt), "7");
    EXPECT_EQ(again.GetString("name", std::nullopt), "a<b&c");
    EXPECT_EQ(again.GetString("none", std::nullopt), std::nullopt);
    std::filesystem::remove(file);
}

}  // namespace
