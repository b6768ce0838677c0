#pragma once
#include "blocks/TouchBlockCtrl.h"
#include "engine/core/Routine.h"

class CandySkill;
class CandyBlockCtrl;

// A target of the candy skill's grid: the first press places the in-candy, the second the out-candy, and
// the grid goes 0.2 s later.
class CandyTouchBlockCtrl : public TouchBlockCtrl {
  public:
    static constexpr float kEndSeconds = 0.2f;

    // 0: no candy placed in this use, 1: the in-candy placed, 2: both placed. Shared by every target.
    static int nCandyBlockCount;

    void OnPress(bool pressed) override;

  private:
    CandySkill* mySkill() const;
    CandyBlockCtrl* CreateCandyBlock();
    void initCandy(CandyBlockCtrl& candy);
    void DeleteTouchBlock();
    eng::Routine Delay();
};
