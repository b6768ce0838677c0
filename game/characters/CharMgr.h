#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TabUser;

// Builds the deck's characters once when the game scene starts and lists them for the rest of the scene.
class CharMgr : public eng::Component {
  public:
    std::vector<eng::Vector3> vecCharPos;

    void Awake() override;
    void SettingChar();
    // Every active character under "CharacterParent", in hierarchy (deck) order.
    std::vector<Character*> GetCharacter() const;
    // After a prize box in the game: each character takes its saved level and that level's skill values;
    // its counter keeps running and a cotton-candy cut no longer applies to it.
    void IngameRewardLevelUp();
    // Adds the character class of the key; null for a key that names none.
    static Character* CreateComponent(const std::string& a_strChar, eng::GameObject* a_obj);
    void PlaySound(int) {}
    // A developer switch for this engine's game scenes after the tutorial: this deck of character-table ids,
    // each at level 1, in place of the saved deck; empty gives the saved deck back.
    static void SetDebugDeck(std::vector<int32_t> ids);
    static const std::vector<int32_t>& DebugDeck();

  private:
    eng::GameObject* CreateObject(const std::string& slot, eng::Vector3 position);
    void BuildSlot(const TabUser& slot, int index);
    void BuildDebugDeck(const std::vector<int32_t>& ids);
    void DoPassiveSkill();
};
