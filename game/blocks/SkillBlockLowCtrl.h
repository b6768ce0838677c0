#pragma once
#include "blocks/SkillBlockBaseCtrl.h"

// The small skill box.
class SkillBlockLowCtrl : public SkillBlockBaseCtrl {
  public:
    void initReduce() override { nReducePercent = 20; }
};
