#pragma once
#include <charconv>
#include <string>

namespace M {

class MUtilString {
  public:
    // Empties the builder and gives its storage back.
    static void Clear(std::string& builder) {
        builder.clear();
        builder.shrink_to_fit();
    }
    // A number as a player reads it: up to seven significant digits and no trailing zeros (2.99 -> "2.99",
    // 3 -> "3", 0.15 -> "0.15", 1000000 -> "1000000").
    static std::string ShortestNumber(float value) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
        return ec == std::errc() ? std::string(buf, end) : std::string();
    }
};

}  // namespace M
