#pragma once
#include <string>
#include <type_traits>

#include "characters/Character.h"
#include "data/CharKinds.h"

// The character of one kind: its number, its column of the skill-value table and its picture come from its
// row of the character kinds; it creates a TSkill (none for void).
template <CharKind::Ani kAni, class TSkill = void>
class CharOfKind : public Character {
  public:
    static constexpr CharKind::Ani kKind = kAni;

    CharOfKind() { SetCharAni(static_cast<int>(kAni)); }
    float GetLevelData() override { return LevelColumn(CharKinds::Of(kAni).levelColumn); }
    void CreateSkill() override {
        if constexpr (!std::is_void_v<TSkill>)
            CreateSkillObj<TSkill>(std::string(CharKinds::Of(kAni).picture));
    }
};
