#pragma once
#include "characters/Skill.h"
#include "engine/core/Routine.h"

// Opens every locked cell of the board; the use ends 0.7 s later and the turn goes on.
class MasterKeySkill : public Skill {
  public:
    static constexpr float kEndSeconds = 0.7f;

    void Start() override;
    void SkillSound() override;
    void doSkill() override;

  private:
    eng::Routine Delay();
};
