#pragma once
#include "blocks/TouchBlockCtrl.h"
#include "engine/core/Routine.h"

class BiscuitSkill;
class ParentBlockCtrl;

// A target of the biscuit skill's grid: a press puts a biscuit block into the board at its cell, the
// release counts it and ends the placing at the third biscuit or when the free cells run out.
class BiscuitTouchBlockCtrl : public TouchBlockCtrl {
  public:
    static constexpr float kEndSeconds = 0.2f;

    // Biscuits per use of the skill.
    int BiscuitBlockCount = 3;
    // Biscuits placed in the current use, shared by every target.
    static int nBiscuitBlockCount;

    void OnPress(bool pressed) override;
    void FinishSkillEnd();
    void Finish();

  private:
    BiscuitSkill* mySkill() const;
    void Place();
    void Release();
    static ParentBlockCtrl* FindBlockParent(int line);
    ParentBlockCtrl* CreateBaseParent(int line);
    eng::Routine DelaySkillEnd();
    eng::Routine Delay();
};
