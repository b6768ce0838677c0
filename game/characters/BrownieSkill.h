#pragma once
#include "characters/Skill.h"

// Starts the row preview: the mode makes the coming rows in advance and feeds them to the board.
class BrownieSkill : public Skill {
  public:
    eng::Ref<eng::GameObject> objSpin;

    void Start() override;
    // The brownie has no voice.
    void SkillSound() override {}
    void doSkill() override;
};
