#pragma once
#include "play/IngameBoxBase.h"

// The info box of the power boxes.
class PowerBoxPopUp : public IngameBoxBase {
  public:
    void initText() override;
};
