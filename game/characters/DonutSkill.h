#pragma once
#include "characters/Skill.h"

// The donut: one heavy donut ball stands in for the launch ball and is fired alone before the turn's
// volley; when it is down the turn goes on with the player's balls.
class DonutSkill : public Skill {
  public:
    static constexpr const char* kBallPath = "Skill_Resource/DonutBall";
    static constexpr float kBallY = -379.f;

    void Start() override;
    void SkillSound() override {}
    void doSkill() override;

  private:
    eng::GameObject* CreateDonutBall();
};
