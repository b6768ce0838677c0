#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/CharKinds.h"

// The character columns of "char_skill_up" and "char_needLV", in file order; each is a character kind's
// level column (checked in CharColumns.cpp).
#define CHAR_LEVEL_COLUMNS(type)                                                                    \
    (type, Chocolate_ball), (type, Cookie), (type, cream_puff), (type, Icecream), (type, milk_tea), \
        (type, Lollipop), (type, Eclair), (type, Candy_corn), (type, Marshmallow), (type, Macaron), \
        (type, Pudding), (type, Biscuit), (type, Candy), (type, Roll_cake), (type, Pretzel),        \
        (type, CoinQueen), (type, CottonCandy), (type, MasterKey), (type, Eggtarte)

// The characters' name keys as the level tables and the sprite lookup know them.
class CharColumns {
  public:
    static constexpr int kCount = [] {
        int n = 0;
        for (const CharKind& k : CharKinds::kKinds)
            n += k.levelColumn.empty() ? 0 : 1;
        return n;
    }();
    // The column of a name key in "char_skill_up" and "char_needLV"; -1 for a key without one.
    static int IndexOf(std::string_view nameKey);
    static const char* ColumnName(int column);
    // The sprite name of a character; "" for a null key or one without a sprite.
    static std::string SpriteName(const std::optional<std::string>& nameKey);
};
