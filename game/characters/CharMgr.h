#pragma once
#include <vector>

#include "characters/Character.h"
#include "engine/core/Component.h"

// Stand-in for the character manager until the characters work lands: it builds no character.
class CharMgr : public eng::Component {
  public:
    void SettingChar() {}
    // Every character under "CharacterParent", in hierarchy order.
    std::vector<Character*> GetCharacter() const;
};
