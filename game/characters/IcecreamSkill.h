#pragma once
#include "characters/Skill.h"
#include "engine/core/Routine.h"

class BlockBaseCtrl;

// After its art, every ordinary block of the board takes a share of the balls' power, at least 1.
class IcecreamSkill : public Skill {
  public:
    eng::Ref<eng::GameObject> objEachSkillAni;

    void Start() override;
    void initSkill() override;
    void SkillSound() override;
    void EachSkillAni() override;
    void doSkill() override;
    void FinishiEachSkillAni();

    // Kinds the blast leaves alone: items, pickups, the slot machine's frame and the rows themselves.
    static bool isOtherBlock(const BlockBaseCtrl& block);

  private:
    eng::Routine Delay();
};
