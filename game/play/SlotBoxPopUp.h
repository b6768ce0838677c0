#pragma once
#include "play/IngameBoxBase.h"

// The info box of the slot machines.
class SlotBoxPopUp : public IngameBoxBase {
  public:
    void initText() override;
};
