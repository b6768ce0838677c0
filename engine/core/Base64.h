#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Standard alphabet with '=' padding.
class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Strict: whitespace is skipped (a file may end in a newline); anything else off the alphabet, a wrong
    // length or padding before the end gives nullopt.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace eng
