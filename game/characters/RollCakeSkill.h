#pragma once
#include <cstdint>
#include <vector>

#include "characters/Skill.h"
#include "engine/core/Routine.h"

class ParentBlockCtrl;

// Pushes every row of the board back up by the level value in whole lines; rows that reach the line where
// new rows come in are cleared. The rescue at game over reuses the push.
class RollCakeSkill : public Skill {
  public:
    static constexpr int kStrawBerries = 6;

    // Row tweens finished in the current push.
    int32_t nCount = 0;
    int32_t nUpNum = 1;
    std::vector<eng::Ref<eng::GameObject>> listStrawBerry;

    void Start() override;
    void SkillSound() override;
    void doSkill() override {}
    void ActCharAni() override;
    void RemoveEffectSkill() override {}
    virtual void initSkillTypeChar();
    virtual void MoveEnd();

    // Moves every row up by n lines; the use ends once the rows have settled.
    void Push(int n);
    void PlayStrawBerryAni();

  protected:
    // The rows of the push, newest last.
    std::vector<ParentBlockCtrl*> Rows() const;
    void ShowCounter();
    // The launch ball, shown or hidden, when there is one.
    static void ShowLaunchBall(bool on);

  private:
    void ActiveEnd();
    void PushDone();
    // Rows moving in the current push.
    int rowsMoving_ = 0;
};
