#pragma once
#include <string>

#include "characters/Skill.h"

// The egg tart: a basket at the launch point holds the player's balls, dressed as egg tarts; the volley
// leaves from it and the basket, dragged under the falling balls, sends them back up a number of times.
class EggTarteSkill : public Skill {
  public:
    static constexpr const char* kBasketPath = "EggTarte/ObjEggTarte_basket";
    static constexpr float kBasketY = -401.6f;

    eng::Ref<eng::GameObject> objBasket;
    float BasketHalf_X = 0;

    void Start() override;
    void SkillSound() override;
    void doSkill() override;

    // Every ball of the list shows `a_spr`, moves to `a_vecPos` and points up.
    void ChangeSprite(eng::GameObject* a_objParent, const std::string& a_spr, eng::Vector3 a_vecPos);
    // The same with each ball's own picture: the plain ball for power 1, the merged pictures above.
    void ChangeSpriteByPower(eng::Vector3 a_vecPos);
};
