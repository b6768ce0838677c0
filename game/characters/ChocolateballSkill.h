#pragma once
#include "characters/CreateBallSkill.h"

// Chocolate balls of the level value's share of the ball power, aimed and fired by the player.
class ChocolateballSkill : public CreateBallSkill {
  public:
    // The level value while the tutorial's skip step runs.
    static constexpr float kTutorialSkipLevel = 3000.f;

    void Awake() override;
    void SkillSound() override;
    void doSkill() override;
    // The level value of this use: the character's, or the tutorial's while the tutorial runs.
    float UseLevel() const;
};
