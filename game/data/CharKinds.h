#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Everything the game knows of a character kind, one row per character: a new character is its two
// numbers and one row here, its class in characters/CharClasses.h, its column in CHAR_LEVEL_COLUMNS when
// it has one, and its skill.
struct CharKind {
    // The character's number: it picks the deck figure and the skill-use figure; both carry the same numbers.
    enum class Ani {
        eCharRollcake = 0,
        eCharChocolateBall,
        eCharEclair,
        eCharIcecream,
        eCharCookie,
        eCharCreampuff,
        eCharLollipop,
        eCharBiscuit,
        eCharCandy,
        eCharMilkTea,
        eCharCandycorn,
        eCharMarshmallow,
        eCharDonut,
        eCharPudding,
        eCharBrownie,
        eCharMacaron,
        eCharPretzel,
        eCharCoinQueen,
        eCharCottonCandy,
        eCharMasterKey,
        eCharEggtarte,
        eCharSmallBall
    };
    enum class SkillUseAni {
        eSkillRollcake = 0,
        eSkillChocolateBall,
        eSkillEclair,
        eSkillIcecream,
        eSkillCookie,
        eSkillCreampuff,
        eSkillLollipop,
        eSkillBiscuit,
        eSkillCandy,
        eSkillMilkTea,
        eSkilCandycorn,
        eSkillMarshmallow,
        eSkillDonut,
        eSkillPudding,
        eSkillBrownie,
        eSkillMacaron,
        eSkillPretzel,
        eSkillCoinQueen,
        eSkillCottonCandy,
        eSkillMasterKey,
        eSkillEggtarte,
        eSkillSmallBall
    };

    Ani ani = Ani::eCharRollcake;
    SkillUseAni skillAni = SkillUseAni::eSkillRollcake;
    // `CharName_Reference` in the character table.
    std::string_view key;
    // Its column of "char_skill_up" and "char_needLV"; empty for a character without one.
    std::string_view levelColumn;
    // Its art: the figures "Char_" and "SkillUse_" + picture, the slot picture "char_" + picture.
    std::string_view picture;
    // Whether the sprite-name lookup knows it (and answers its picture name).
    bool sprName = true;
    // Whether it has a skill of its own; one without is never put on the board nor offered.
    bool skill = true;
};

class CharKinds {
    using A = CharKind::Ani;
    using U = CharKind::SkillUseAni;

  public:
    static constexpr auto kKinds = std::to_array<CharKind>({
        {A::eCharRollcake, U::eSkillRollcake, "CharName_Roll cake", "Roll_cake", "roll_cake"},
        {A::eCharChocolateBall, U::eSkillChocolateBall, "CharName_Chocolate ball", "Chocolate_ball",
         "chocolate_ball"},
        {A::eCharEclair, U::eSkillEclair, "CharName_Eclair", "Eclair", "eclair"},
        {A::eCharIcecream, U::eSkillIcecream, "CharName_Icecream", "Icecream", "icecream"},
        {A::eCharCookie, U::eSkillCookie, "CharName_Cookie", "Cookie", "cookie"},
        {A::eCharCreampuff, U::eSkillCreampuff, "CharName_cream puff", "cream_puff", "cream_puff"},
        {A::eCharLollipop, U::eSkillLollipop, "CharName_Lollipop", "Lollipop", "lollipop"},
        {A::eCharBiscuit, U::eSkillBiscuit, "CharName_Biscuit", "Biscuit", "biscuit"},
        {A::eCharCandy, U::eSkillCandy, "CharName_Candy", "Candy", "candy"},
        {A::eCharMilkTea, U::eSkillMilkTea, "CharName_milk tea", "milk_tea", "milk_tea"},
        {A::eCharCandycorn, U::eSkilCandycorn, "CharName_Candy corn", "Candy_corn", "candy_corn"},
        {A::eCharMarshmallow, U::eSkillMarshmallow, "CharName_Marshmallow", "Marshmallow", "marshmallow"},
        {A::eCharDonut, U::eSkillDonut, "CharName_Donut", "", "doughnut"},
        {A::eCharPudding, U::eSkillPudding, "CharName_Pudding", "Pudding", "pudding"},
        {A::eCharBrownie, U::eSkillBrownie, "CharName_Brownie", "", "brownie"},
        {A::eCharMacaron, U::eSkillMacaron, "CharName_Macaron", "Macaron", "macaron"},
        {A::eCharPretzel, U::eSkillPretzel, "CharName_Pretzel", "Pretzel", "pretzel"},
        // The sprite-name lookup does not know these.
        {A::eCharCoinQueen, U::eSkillCoinQueen, "CharName_Coin_queen", "CoinQueen", "coin_queen", false},
        {A::eCharCottonCandy, U::eSkillCottonCandy, "CharName_CottonCandy", "CottonCandy", "cotton_candy",
         false},
        {A::eCharMasterKey, U::eSkillMasterKey, "CharName_MasterKey", "MasterKey", "master_key", false},
        {A::eCharEggtarte, U::eSkillEggtarte, "CharName_Eggtarte", "Eggtarte", "egg_tart", false},
        {A::eCharSmallBall, U::eSkillSmallBall, "CharName_SmallBall", "", "SmallBall", false, false},
    });
    static constexpr std::size_t kCount = kKinds.size();

    static constexpr const CharKind& Of(CharKind::Ani ani) { return kKinds[static_cast<std::size_t>(ani)]; }
    // The row of a name key; null for a key that names no character.
    static constexpr const CharKind* Find(std::string_view key) {
        for (const CharKind& k : kKinds)
            if (k.key == key) return &k;
        return nullptr;
    }
    static constexpr std::span<const CharKind> All() { return kKinds; }
};

static_assert(
    [] {
        for (std::size_t i = 0; i < CharKinds::kCount; ++i)
            if (static_cast<std::size_t>(CharKinds::kKinds[i].ani) != i ||
                static_cast<std::size_t>(CharKinds::kKinds[i].skillAni) != i)
                return false;
        return true;
    }(),
    "the character kinds are listed in the order of their numbers");
