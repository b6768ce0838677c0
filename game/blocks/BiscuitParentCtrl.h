#pragma once
#include "blocks/ParentBlockCtrl.h"

class BiscuitSkill;

// A grid row of the biscuit skill: its ParentNum is the board line it covers.
class BiscuitParentCtrl : public ParentBlockCtrl {
  public:
    eng::Ref<BiscuitSkill> mySkill;
};
