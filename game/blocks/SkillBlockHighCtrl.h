#pragma once
#include "blocks/SkillBlockBaseCtrl.h"

// The big skill box.
class SkillBlockHighCtrl : public SkillBlockBaseCtrl {
  public:
    void initReduce() override { nReducePercent = 100; }
};
