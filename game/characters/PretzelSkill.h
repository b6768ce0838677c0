#pragma once
#include "characters/RollCakeSkill.h"

// The one-time rescue: at game over, once per game and only while its counter is 0, it pushes the rows
// up so that the same turn goes on.
class PretzelSkill : public RollCakeSkill {
  public:
    void initSkill() override;
    void SkillSound() override;
    void SkillEnd() override;
    void ActCharAni() override;
    // Block points never charge the rescue.
    void MinusSkillTurn(int32_t) override {}
    void initSkillTypeChar() override;
    void MoveEnd() override;

  private:
    void ActiveEnd();
    eng::Ref<eng::GameObject> actAni_;
};
