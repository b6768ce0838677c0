#pragma once
#include "play/IngameBoxBase.h"

// The info box of the skill-charge boxes.
class SkillBoxPopUp : public IngameBoxBase {
  public:
    void initText() override;
};
