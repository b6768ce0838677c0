/*
 * Turns saved text into JSON values and back, and reads single members with type and range checks.
 * A failed read returns false and leaves the output as it was, while a missing key counts as
 * success, so callers set defaults beforehand. The integer parsers share one template, as do the
 * two text readers.
 */
#include "save/SaveJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars takes no '+'; the stored form never has one either.
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The whole text must be used up: "12a" stops early and is refused, as is a number too large
    // for the type.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A null reads as the empty text, or as none.
template <class Text>
bool ReadText(const SaveJson::Json& obj, const char* key, Text& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (it->is_null()) {
        out = Text();
        return true;
    }
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<int32_t> SaveJson::ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> SaveJson::ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::string SaveJson::Dump(const Json& j) {
    // Writes compact, single-line text. Invalid UTF-8 is replaced, because the library's default
    // handler would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveJson::Json SaveJson::Text(const std::optional<std::string>& s) {
    return s ? Json(*s) : Json(nullptr);
}

std::optional<SaveJson::Json> SaveJson::Parse(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

bool SaveJson::Read(const Json& obj, const char* key, int32_t& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (it->is_number_integer()) {
        // The parser stores non-negative integers as unsigned. Reading 18446744073709551615 as
        // int64_t would give -1 and pass the range check below, so this case is compared unsigned.
        if (it->is_number_unsigned()) {
            const auto v = it->get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        const auto v = it->get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    return false;
}

bool SaveJson::Read(const Json& obj, const char* key, float& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // Integers are accepted too, so a stored 3 reads as 3.0; the integer reader, in turn, refuses
    // 3.0.
    if (!it->is_number()) return false;
    const double v = it->get<double>();
    // Checked before narrowing: 1e300 fits a double but is beyond float's range.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

bool SaveJson::Read(const Json& obj, const char* key, bool& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool SaveJson::Read(const Json& obj, const char* key, std::string& out) {
    return ReadText(obj, key, out);
}

bool SaveJson::Read(const Json& obj, const char* key, std::optional<std::string>& out) {
    return ReadText(obj, key, out);
}
