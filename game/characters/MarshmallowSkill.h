#pragma once
#include <cstdint>

#include "characters/Skill.h"
#include "engine/core/Routine.h"

class BlockBaseCtrl;

// Collects every item block of the board: each shakes, flies to the bottom wall and is taken; the last
// arrival ends the turn. With no item on the board the use ends at once and the turn goes on.
class MarshmallowSkill : public Skill {
  public:
    // Item blocks this use collects.
    int32_t nMarshBlockCount = 0;

    void Start() override;
    void SkillSound() override;
    void ActCharAni() override;
    void doSkill() override {}

    static bool isDeleteBlock(const BlockBaseCtrl& block);

  private:
    eng::Routine ActSkillDelay();
};
