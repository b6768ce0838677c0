#pragma once
#include "characters/TouchBlockSkill.h"

// Places up to three biscuit blocks by touch, their hit points the level value's share of every ball's
// power; the normal mode stays current and the player then fires the turn's volley.
class BiscuitSkill : public TouchBlockSkill {
  public:
    static constexpr const char* kParentBlock = "Block/Biscuit/BiscuitParentBlockObject";
    static constexpr const char* kTouchBlock = "Block/Biscuit/BiscuitTouchBlock";

    void Start() override;
    void SkillSound() override;
    void SetSkill(eng::GameObject* row) override;
    void RemoveEffectSkill() override;
    // Takes the grid down and gives the option button and the aim back; the targets end the use.
    void DeleteList() override;
};
