#pragma once
#include "blocks/SkillBlockBaseCtrl.h"

// The middle skill box.
class SkillBlockMidCtrl : public SkillBlockBaseCtrl {
  public:
    void initReduce() override { nReducePercent = 40; }
};
