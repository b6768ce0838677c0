#pragma once
#include "characters/Skill.h"

// Moves the launch point: a row of spots along the bottom, as many shown as the level value says, nearest
// first; the tapped spot becomes where every ball stands for the turn's volley.
class PuddingSkill : public Skill {
  public:
    static constexpr const char* kRowPath = "Skill_Resource/PuddingTouchBlock";
    static constexpr float kRowY = -373.f;
    // How far from a spot's centre the launch ball still counts as over it.
    static constexpr float kSpotReach = 45.f;

    eng::Ref<eng::GameObject> objPuddingBlock;

    void Start() override;
    void initSkill() override;
    void SkillSound() override;
    void doSkill() override;
    // The volley from the chosen spot is over: what is left of the row goes.
    void RemoveSkill();
};
