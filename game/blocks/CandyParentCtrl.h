#pragma once
#include "blocks/ParentBlockCtrl.h"

class CandySkill;

// A grid row of the candy skill.
class CandyParentCtrl : public ParentBlockCtrl {
  public:
    eng::Ref<CandySkill> mySkill;
};
