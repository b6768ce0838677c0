#pragma once
#include <optional>
#include <string>
#include <string_view>

// The characters' name keys as the level tables and the sprite lookup know them.
class CharColumns {
  public:
    static constexpr int kCount = 19;
    // The column of a name key in "char_skill_up" and "char_needLV"; -1 for a key without one.
    static int IndexOf(std::string_view nameKey);
    static const char* ColumnName(int column);
    // The sprite name of a character; "" for a null key or one without a sprite.
    static std::string SpriteName(const std::optional<std::string>& nameKey);
};
