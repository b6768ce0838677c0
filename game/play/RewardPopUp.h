#pragma once
#include "play/IngameBoxBase.h"

// The info box of the prize boxes.
class RewardPopUp : public IngameBoxBase {
  public:
    void initText() override;
};
